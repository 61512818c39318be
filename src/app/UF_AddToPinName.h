#pragma once

#include <QWidget>

class QPlainTextEdit;

// An auxiliary window with one memo, created hidden at start-up; nothing shows or reads it.
class TForm2 : public QWidget {
    Q_OBJECT

public:
    explicit TForm2(QWidget* parent = nullptr);

    QPlainTextEdit* Memo = nullptr;
};

extern TForm2* Form2;
