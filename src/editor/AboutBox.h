#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class TImageControl;

// The About box: two pictures (a click copies either to the clipboard), a description of
// the programs, two notice lines and OK. Fixed in size, the same in every program; made on
// the first "About...", shown modally, and kept hidden between showings.
class TForm_About : public QDialog
{
    Q_OBJECT

public:
    explicit TForm_About(QWidget* parent = nullptr);

    TImageControl* Image1 = nullptr;
    TImageControl* Image2 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* BitBtn1 = nullptr;

    // Puts the picture of an image control on the clipboard; other senders do nothing.
    void ClickImage(QObject* sender);
};
