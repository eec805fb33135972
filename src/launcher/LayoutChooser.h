#pragma once

#include <QDialog>
#include <QImage>

#include <functional>

class QListWidget;
class QPushButton;

// The launcher's message box: the text with a warning sign and OK, captioned "Glyphwright",
// run through the modal seam.
void ShowLauncherMessage(const QString& text);

// Starts the program of a layout on its own, without a file; false, after saying why in the
// message box, when it cannot be found or started. The chooser's starter in the program.
bool StartLayoutProgram(const QString& layout);

// The picture of a palette's first `colors` entries: 2 side by side, 16 in 4 rows of 4,
// 256 in 16 rows of 16, filling an edge x edge square inside a dark frame.
QImage PalettePicture(int colors, int edge);

// The launcher's window when it is given no file: the eleven layouts, each named by its
// edge and colour count ("32×32, 16 colours") beside a picture of the palette a new icon of
// it starts with. Enter, a double-click or Start starts the chosen layout's program and
// closes the window; Escape or Close closes it.
class TForm_ChooseLayout : public QDialog
{
    Q_OBJECT

public:
    // Starts the program of a layout ("32x32_16"); false when it could not (it has said why).
    using Starter = std::function<bool(const QString& layout)>;

    explicit TForm_ChooseLayout(Starter start, QWidget* parent = nullptr);

    // The layout of the selected row.
    QString ChosenLayout() const;

private:
    void StartChosen();

    Starter start_;
    QListWidget* ListBox_Layouts = nullptr;
    QPushButton* Button_Start = nullptr;
};
