/*
 * Builds the launcher's layout chooser and the helpers it uses. The constructor fills a list with
 * one row per layout that has a program, each with a palette picture from PalettePicture and the
 * layout name stored under LayoutRole. Start, Enter or a double-click goes to StartChosen, which
 * reads that name back through ChosenLayout and hands it to the starter. The window is accepted
 * only when the starter reports success. StartLayoutProgram, the starter in the program, finds and
 * starts the editor and shows any failure through ShowLauncherMessage.
 */
#include "launcher/LayoutChooser.h"

#include "common/Colors.h"
#include "common/Palettes.h"
#include "icon/LayoutTable.h"
#include "launcher/EditorPrograms.h"
#include "platform/Color.h"
#include "platform/ModalSeam.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

// The resources of a static library must be registered by hand before their first use.
static void RegisterLauncherResources()
{
    // Q_INIT_RESOURCE cannot be used inside a namespace, hence this function outside the anonymous
    // one.
    Q_INIT_RESOURCE(launcher);
}

namespace {

// The row of the list that holds a layout's name.
constexpr int LayoutRole = Qt::UserRole;
// The edge in pixels of both the list's icons and the palette pictures drawn for them, so the
// pictures show unscaled.
constexpr int PictureEdge = 32;

} // namespace

void ShowLauncherMessage(const QString& text)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Glyphwright"), text, QMessageBox::Ok);
    RunModal(box);
}

bool StartLayoutProgram(const QString& layout)
{
    const QByteArray program = FindEditorProgram(layout);
    // An empty failure text means the program was found and started; otherwise the text is either
    // the missing-program text or the start failure.
    const QString failure = program.isEmpty() ? ProgramMissingText(layout) : StartProgramDetached(program);
    if (!failure.isEmpty())
        ShowLauncherMessage(failure);
    return failure.isEmpty();
}

QImage PalettePicture(int colors, int edge)
{
    // 2 colours give 2 columns in 1 row, 16 give 4 by 4, and every other count takes 16 columns
    // with colors / 16 rows, 16 for 256.
    const int columns = colors == 2 ? 2 : colors == 16 ? 4 : 16;
    const int rows = colors / columns;
    const TPaletteArray palette = DefaultPaletteForColors(colors);
    QImage picture(edge, edge, QImage::Format_RGB32);
    // The black fill is the frame and any pixel between cells.
    picture.fill(Qt::black);
    QPainter painter(&picture);
    // Inside a one-pixel frame, the cells share out the rest; the last ones take what the
    // division leaves over.
    const int inner = edge - 2;
    for (int i = 0; i < colors; ++i) {
        const int row = i / columns, column = i % columns;
        // With edge 32 (inner 30) and 4 columns, the columns span pixels 1–7, 8–15, 16–22 and
        // 23–30, since QRect's corner points are inclusive, leaving pixels 0 and 31 as the frame.
        const QRect cell(QPoint(1 + column * inner / columns, 1 + row * inner / rows),
                         QPoint((column + 1) * inner / columns, (row + 1) * inner / rows));
        painter.fillRect(cell, ToQColor(palette[i]));
    }
    return picture;
}

TForm_ChooseLayout::TForm_ChooseLayout(Starter start, QWidget* parent)
    : QDialog(parent)
    , start_(std::move(start))
{
    RegisterLauncherResources();
    setWindowTitle(QStringLiteral("Glyphwright"));
    // The resource path resolves only after the registration just above.
    setWindowIcon(QIcon(QStringLiteral(":/launcher/glyphwright-64.png")));

    auto* column = new QVBoxLayout(this);
    auto* prompt = new QLabel(QStringLiteral("Choose the layout of the icon to edit:"), this);
    column->addWidget(prompt);

    ListBox_Layouts = new QListWidget(this);
    ListBox_Layouts->setObjectName(QStringLiteral("ListBox_Layouts"));
    ListBox_Layouts->setIconSize(QSize(PictureEdge, PictureEdge));
    ListBox_Layouts->setSpacing(2);
    ListBox_Layouts->setUniformItemSizes(true);
    prompt->setBuddy(ListBox_Layouts);
    // Rows follow the table's order, skipping layouts without a program.
    for (const LayoutFacts& layout : KnownLayouts) {
        if (!layout.HasProgram)
            continue;
        // The palette keeps its colours in the selected row too.
        const QPixmap picture = QPixmap::fromImage(PalettePicture(layout.Colors, PictureEdge));
        QIcon icon(picture);
        icon.addPixmap(picture, QIcon::Selected);
        auto* item = new QListWidgetItem(icon, SizeLabel(layout.Edge) + QStringLiteral(", %1 colours").arg(layout.Colors),
                                         ListBox_Layouts);
        // ChosenLayout reads this name back; the shown text is only for people.
        item->setData(LayoutRole, QString::fromLatin1(layout.Name));
        item->setToolTip(QStringLiteral("Starts Glyphwright_") + QString::fromLatin1(layout.Name));
    }
    // A row is selected from the start, so Start or Enter works without a choice being made.
    ListBox_Layouts->setCurrentRow(0);
    // Every row shows without scrolling.
    const int rows = ListBox_Layouts->count();
    // Each row takes its height plus the spacing above and below it, and the frame adds its width
    // at top and bottom; with spacing 2, each row adds 4 pixels.
    ListBox_Layouts->setMinimumHeight(rows * ListBox_Layouts->sizeHintForRow(0) + 2 * rows * ListBox_Layouts->spacing()
                                      + 2 * ListBox_Layouts->frameWidth());
    // Stretch 1 gives the list any extra height of the window.
    column->addWidget(ListBox_Layouts, 1);

    auto* buttons = new QDialogButtonBox(this);
    Button_Start = buttons->addButton(QStringLiteral("Start"), QDialogButtonBox::AcceptRole);
    Button_Start->setObjectName(QStringLiteral("Button_Start"));
    Button_Start->setDefault(true);
    QPushButton* close = buttons->addButton(QDialogButtonBox::Close);
    close->setObjectName(QStringLiteral("Button_Close"));
    column->addWidget(buttons);

    // Enter reaches the default button: the list passes the key on.
    connect(Button_Start, &QPushButton::clicked, this, &TForm_ChooseLayout::StartChosen);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // A double-click starts the layout as Start does.
    connect(ListBox_Layouts, &QListWidget::itemDoubleClicked, this, &TForm_ChooseLayout::StartChosen);
    ListBox_Layouts->setFocus();
}

QString TForm_ChooseLayout::ChosenLayout() const
{
    const QListWidgetItem* item = ListBox_Layouts->currentItem();
    // With no current row the result is empty, which StartChosen ignores.
    return item ? item->data(LayoutRole).toString() : QString();
}

void TForm_ChooseLayout::StartChosen()
{
    const QString layout = ChosenLayout();
    // A failed start leaves the window open, so another layout can be chosen after the message.
    if (!layout.isEmpty() && start_(layout))
        accept();
}
