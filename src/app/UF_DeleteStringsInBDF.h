#pragma once

#include <QStringList>
#include <QWidget>

class QPlainTextEdit;

// The deletion list: one substring per line of Memo1, "FPGA_" at every start and never
// saved. Not modal; closing it only hides it.
class TF_DeltesSubStrings : public QWidget {
    Q_OBJECT

public:
    explicit TF_DeltesSubStrings(QWidget* parent = nullptr);

    // The memo's lines as they are now.
    QStringList DeletionList() const;

    QPlainTextEdit* Memo1 = nullptr;
};

extern TF_DeltesSubStrings* F_DeltesSubStrings;
