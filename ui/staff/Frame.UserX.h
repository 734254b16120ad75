#pragma once
// One login user of the panel: its e-mail and the four buttons of what may
// be done with it.

#include "Frame.h"

class QLabel;
class QPushButton;
class TUserX;

class TFrameUserX : public TfrFrame {
    Q_OBJECT
public:
    static constexpr int ButtonWidth = 74;
    static constexpr int RowHeight = 40;

    TFrameUserX(QWidget* aParent, TUserX* aUserX);
    TUserX* UserX() const { return FUserX; }

    QLabel* const lblUserEmail;
    QPushButton* const btnPermission;
    QPushButton* const btnDelete;
    QPushButton* const btnResend;
    QPushButton* const btnShow;

signals:
    void PermissionClicked(TUserX* aUserX);
    void DeleteClicked(TUserX* aUserX);
    void ResendClicked(TUserX* aUserX);
    void ShowClicked(TUserX* aUserX);

private:
    TUserX* FUserX;
};
