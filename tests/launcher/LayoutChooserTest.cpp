// The launcher's window that chooses a layout, driven by keys and the mouse; the start of a
// program goes through the window's starter, which here records it.

#include "TestUtilities.h"

#include "common/Palettes.h"
#include "launcher/LayoutChooser.h"
#include "platform/ModalSeam.h"

#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

namespace {

const char* const ListedLayouts[][2] = {
    {"16x16_2", "16×16, 2 colours"},   {"16x16_16", "16×16, 16 colours"}, {"16x16_256", "16×16, 256 colours"},
    {"32x32_2", "32×32, 2 colours"},   {"32x32_16", "32×32, 16 colours"}, {"48x48_2", "48×48, 2 colours"},
    {"48x48_16", "48×48, 16 colours"}, {"48x48_256", "48×48, 256 colours"}, {"64x64_2", "64×64, 2 colours"},
    {"64x64_16", "64×64, 16 colours"}, {"64x64_256", "64×64, 256 colours"},
};

int ColorsOf(int row)
{
    const QString name = QString::fromLatin1(ListedLayouts[row][0]);
    return name.section(QLatin1Char('_'), 1).toInt();
}

// A chooser whose starter records what it was asked to start and answers as told.
struct Chooser
{
    explicit Chooser(bool starts = true)
        : form([this, starts](const QString& layout) {
            started << layout;
            return starts;
        })
    {
        form.show();
    }

    QListWidget& List() { return *form.findChild<QListWidget*>(QStringLiteral("ListBox_Layouts")); }
    void Press(Qt::Key key) { QTest::keyClick(form.windowHandle(), key); }

    QStringList started;
    TForm_ChooseLayout form;
};

TEST(LayoutChooser, ListsTheElevenLayoutsWithPicturesOfTheirPalettes)
{
    Chooser chooser;
    QListWidget& list = chooser.List();
    ASSERT_EQ(list.count(), 11);
    for (int row = 0; row < list.count(); ++row) {
        SCOPED_TRACE(ListedLayouts[row][0]);
        EXPECT_EQ(list.item(row)->text(), QString::fromUtf8(ListedLayouts[row][1]));
        const QImage shown = list.item(row)->icon().pixmap(list.iconSize()).toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(shown, PalettePicture(ColorsOf(row), list.iconSize().width()));
    }
    EXPECT_EQ(chooser.form.windowTitle(), QStringLiteral("Glyphwright"));
    EXPECT_EQ(chooser.form.ChosenLayout(), QStringLiteral("16x16_2"));
}

// Each entry of the default palette fills its own cell, in rows from the top left.
TEST(LayoutChooser, APalettesPictureShowsEveryEntryInItsCell)
{
    for (const auto& [colors, columns] : {std::pair{2, 2}, {16, 4}, {256, 16}}) {
        SCOPED_TRACE(colors);
        const int edge = 66; // a frame of 1 around 64 pixels: cells of 32, 16 and 4
        const QImage picture = PalettePicture(colors, edge);
        const TPaletteArray palette = DefaultPaletteForColors(colors);
        const int cell = 64 / columns, rows = colors / columns;
        EXPECT_EQ(picture.pixel(0, 0), qRgb(0, 0, 0)) << "the frame";
        for (int i = 0; i < colors; ++i) {
            const QPoint middle(1 + (i % columns) * cell + cell / 2, 1 + (i / columns) * (64 / rows) + (64 / rows) / 2);
            EXPECT_EQ(picture.pixel(middle), ToQColor(palette[i]).rgb()) << "entry " << i;
        }
    }
}

TEST(LayoutChooser, EnterStartsTheChosenLayoutAndCloses)
{
    Chooser chooser;
    for (int i = 0; i < 4; ++i)
        chooser.Press(Qt::Key_Down);
    chooser.Press(Qt::Key_Return);
    EXPECT_EQ(chooser.started, QStringList{QStringLiteral("32x32_16")});
    EXPECT_FALSE(chooser.form.isVisible());
    EXPECT_EQ(chooser.form.result(), QDialog::Accepted);
}

TEST(LayoutChooser, DoubleClickStartsTheLayoutClickedAndCloses)
{
    Chooser chooser;
    QListWidget& list = chooser.List();
    list.doItemsLayout(); // the view lays its rows out only when it is next painted
    const QPoint at = list.visualItemRect(list.item(7)).center();
    // A double-click as the window system sends it: a click, then the second press as a
    // double-click and its release.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(chooser.started, QStringList{QStringLiteral("48x48_256")});
    EXPECT_FALSE(chooser.form.isVisible());
}

TEST(LayoutChooser, EscapeClosesAndStartsNothing)
{
    Chooser chooser;
    chooser.Press(Qt::Key_Escape);
    EXPECT_EQ(chooser.started, QStringList());
    EXPECT_FALSE(chooser.form.isVisible());
    EXPECT_EQ(chooser.form.result(), QDialog::Rejected);
}

// A program that cannot be started leaves the window open to choose again.
TEST(LayoutChooser, StaysOpenWhenTheStartFails)
{
    Chooser chooser(false);
    chooser.Press(Qt::Key_End);
    chooser.Press(Qt::Key_Enter);
    EXPECT_EQ(chooser.started, QStringList{QStringLiteral("64x64_256")});
    EXPECT_TRUE(chooser.form.isVisible());
}

TEST(LayoutChooser, TheMessageBoxShowsTheTextWithAWarning)
{
    QString shown;
    const ScopedModalHandler handler([&shown](QDialog& dialog) {
        auto* box = qobject_cast<QMessageBox*>(&dialog);
        EXPECT_NE(box, nullptr);
        if (box) {
            shown = box->text();
            EXPECT_EQ(box->windowTitle(), QStringLiteral("Glyphwright"));
            EXPECT_EQ(box->icon(), QMessageBox::Warning);
        }
        return static_cast<int>(QMessageBox::Ok);
    });
    ShowLauncherMessage(QStringLiteral("No Glyphwright program opens \"a.ico\" (1 byte): it is not an icon file."));
    EXPECT_EQ(shown, QStringLiteral("No Glyphwright program opens \"a.ico\" (1 byte): it is not an icon file."));
}

} // namespace
