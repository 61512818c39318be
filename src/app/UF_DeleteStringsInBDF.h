#pragma once

#include <QStringList>
#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// The deletion list: one substring per line of Memo1, "FPGA_" at every start and never
// saved, under a line saying what it is for. Not modal; closing it (or B_Close) only
// hides it.
class TF_DeltesSubStrings : public QWidget {
    Q_OBJECT

public:
    explicit TF_DeltesSubStrings(QWidget* parent = nullptr);

    // The memo's lines as they are now.
    QStringList DeletionList() const;

    QLabel* L_Purpose = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* B_Close = nullptr;
};

extern TF_DeltesSubStrings* F_DeltesSubStrings;
