/*
 * Checks that clicking either picture of the about box copies its bitmap to the clipboard and
 * leaves the box open. It also checks that the box has a fixed size, no minimise, maximise or
 * close buttons, and a read-only memo.
 */
#include "editor/AboutBox.h"
#include "widgets/ImageControl.h"

#include "TestUtilities.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QTest>

namespace {

TEST(AboutBox, ClickingAPictureCopiesItAndTheBoxStaysOpen)
{
    TForm_About about;
    about.show();
    for (TImageControl* image : {about.Image1, about.Image2}) {
        // The clipboard is emptied first, so an equal image afterwards must come from the click.
        QGuiApplication::clipboard()->clear();
        QTest::mouseClick(image, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        // The clipboard image is converted to the bitmap's format, so only the pixels are
        // compared.
        EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(image->Bitmap().format()), image->Bitmap());
        EXPECT_TRUE(about.isVisible());
    }
    // The clipboard must still hold Image2's bitmap from the last loop pass.
    about.ClickImage(about.Memo1); // anything but a picture copies nothing
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(about.Image2->Bitmap().format()),
              about.Image2->Bitmap());
}

TEST(AboutBox, IsFixedInSize)
{
    TForm_About about;
    EXPECT_EQ(about.windowTitle(), QStringLiteral("About Orvel's Monoglyph Editor"));
    // Equal minimum and maximum sizes keep the box from being resized.
    EXPECT_EQ(about.minimumSize(), QSize(392, 246));
    EXPECT_EQ(about.maximumSize(), QSize(392, 246));
    EXPECT_FALSE(about.windowFlags() & Qt::WindowMinMaxButtonsHint);
    EXPECT_FALSE(about.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(about.Image1->size(), QSize(70, 59));
    EXPECT_EQ(about.Image2->size(), QSize(70, 70));
    EXPECT_TRUE(about.Memo1->isReadOnly());
}

} // namespace
