/*
 * Builds the About dialog as a fixed-size form whose children sit at absolute coordinates: two
 * clickable pictures, a read-only description, two bold notice labels and an OK button that
 * accepts the dialog. Each picture's clicked signal reaches ClickImage with that picture as the
 * sender, and ClickImage puts its bitmap on the clipboard. Every text font is sized in pixels, not
 * points, through a small local helper.
 */
#include "editor/AboutBox.h"

#include "editor/AboutPictures.h"
#include "platform/DialogBorder.h"
#include "widgets/ImageControl.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// The text of Memo1; its paragraphs are separated by "\n\n", which setPlainText shows as blank
// lines.
const char* const Description =
    "Each program of this family edits .ICO files that hold exactly one icon.\n\n"
    "Every program is built for one icon size and one colour depth: 16x16, 32x32, 48x48 or 64x64 "
    "pixels, with 2, 16 or 256 colours. Loading an icon of another layout gives an error that "
    "recommends the program to use for it.\n\n"
    "Icons are loaded and saved as .ICO files. The actual-size image, or the enlarged image with "
    "or without its grid, can be written as a .BMP or .GIF file with the icon's colour count and "
    "palette.\n\n"
    "Tools: Draw sets single pixels while the left button is dragged; Flood fills the region "
    "connected to the clicked pixel; H. Line and V. Line draw a whole row or column; H. Flood and "
    "V. Flood fill left-right or up-down from the clicked pixel.\n\n"
    "Pixels are regular or transparent. Checking \"Transparent\" selects black, which shows the "
    "background; a transparent pixel of another colour shows the background inverted.\n\n"
    "The picture can be rotated by one pixel left, right, up or down, from the Actions menu or "
    "with Ctrl and the arrow keys. Options > Show Grid switches the grid lines.\n\n"
    "Undo and redo are unlimited; a new change clears the redo list.";

// Makes a bold font of the given family at a pixel size; the memo, both labels and the button use
// it.
QFont BoldPixels(const QString& family, int pixels)
{
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(true);
    return font;
}

} // namespace

TForm_About::TForm_About(QWidget* parent)
    : QDialog(parent)
{
    // A dialog border with no icons: the caption alone, no close box, no minimise or maximise.
    SetDialogBorder(*this, {});
    setWindowTitle(QStringLiteral("About Orvel's Monoglyph Editor"));
    QFont formFont(QStringLiteral("MS Sans Serif"));
    formFont.setPixelSize(11);
    setFont(formFont);
    setAutoFillBackground(true);
    // Every child below is placed inside this 392 x 246 area by absolute geometry, so resizing
    // means moving them too: for example, Memo1 ends at 88 + 297 = 385, which leaves a 7-pixel
    // right margin.
    setFixedSize(392, 246);

    Image1 = new TImageControl(this);
    Image1->move(8, 8);
    Image1->SetBitmap(AboutGridPicture());
    Image1->setToolTip(QStringLiteral("Click to Copy Image"));

    Image2 = new TImageControl(this);
    Image2->setGeometry(8, 72, 70, 70);
    Image2->SetBitmap(AboutIconPicture());
    Image2->SetTransparentColor(Qt::white);
    Image2->setToolTip(QStringLiteral("Click to Copy Image"));

    // The lambda captures the control, so ClickImage learns which picture was clicked; with this
    // dialog as the context object, the connection ends when the dialog is destroyed.
    for (TImageControl* image : {Image1, Image2})
        connect(image, &TImageControl::clicked, this, [this, image] { ClickImage(image); });

    Memo1 = new QPlainTextEdit(this);
    Memo1->setGeometry(88, 8, 297, 153);
    Memo1->setReadOnly(true);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setFocusPolicy(Qt::ClickFocus); // skipped by Tab
    Memo1->setFont(BoldPixels(QStringLiteral("Arial"), 11));
    // The viewport paints the text area, so it needs the Button role as well, or the background
    // behind the text would not change.
    Memo1->setBackgroundRole(QPalette::Button);
    Memo1->viewport()->setBackgroundRole(QPalette::Button);
    Memo1->setPlainText(QString::fromUtf8(Description));

    Label1 = new QLabel(QStringLiteral("Glyphwright: pixel editors for one-icon .ICO files"), this);
    Label1->setGeometry(8, 168, 377, 25);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The labels and the button take the dialog font's family, so only their size and weight
    // differ from it.
    Label1->setFont(BoldPixels(formFont.family(), 13));

    Label2 = new QLabel(QStringLiteral("Free to use and to share. It comes with no warranty: keep copies of your icons."),
                        this);
    Label2->setGeometry(104, 208, 281, 33);
    Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label2->setWordWrap(true);
    Label2->setFont(BoldPixels(formFont.family(), 11));

    BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn1->setGeometry(8, 208, 89, 33);
    // As the default button, OK is pressed by Enter unless another button has focus.
    BitBtn1->setDefault(true);
    BitBtn1->setFont(BoldPixels(formFont.family(), 13));
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
}

void TForm_About::ClickImage(QObject* sender)
{
    // qobject_cast yields null for a sender that is not a TImageControl, so such a sender changes
    // nothing.
    if (const auto* image = qobject_cast<TImageControl*>(sender))
        QGuiApplication::clipboard()->setImage(image->Bitmap());
}
