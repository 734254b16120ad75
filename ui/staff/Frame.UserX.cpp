/*
 * Builds one row of the login list: the e-mail as a label the mouse can select, then four buttons
 * of equal width. The row changes nothing in the login itself; a click emits the matching signal
 * with the TUserX given at construction, and the receiver acts on it. The row only borrows that
 * pointer, so the login has to stay alive while its buttons can be clicked.
 */
#include "Frame.UserX.h"

#include "DB.Schema.h"
#include "Ui.Style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

TFrameUserX::TFrameUserX(QWidget* aParent, TUserX* aUserX)
    : TfrFrame(aParent),
      lblUserEmail(new QLabel(this)),
      btnPermission(new QPushButton(QStringLiteral("Permissões"), this)),
      btnDelete(new QPushButton(QStringLiteral("Eliminar"), this)),
      btnResend(new QPushButton(QStringLiteral("Reenviar"), this)),
      btnShow(new QPushButton(QStringLiteral("Visualizar"), this)),
      FUserX(aUserX) {
    setObjectName(QStringLiteral("TFrameUserX"));
    setFixedHeight(RowHeight);
    lblUserEmail->setObjectName(QStringLiteral("lblUserEmail"));
    // A null login gives an empty label, and the signals then carry null.
    lblUserEmail->setText(aUserX ? aUserX->UserEmail() : QString());
    lblUserEmail->setTextInteractionFlags(Qt::TextSelectableByMouse);
    TAppStyle::SetTextColor(lblUserEmail, TAppStyle::SettingColor(QStringLiteral("FormFontColor"), QColor(0x33, 0x33, 0x33)));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 4, 8, 4);
    row->addWidget(lblUserEmail, 1);
    // The order here is the order of the buttons from left to right.
    const struct {
        QPushButton* Button;
        const char* Name;
    } buttons[] = {{btnPermission, "btnPermission"}, {btnDelete, "btnDelete"}, {btnResend, "btnResend"}, {btnShow, "btnShow"}};
    for (const auto& b : buttons) {
        b.Button->setObjectName(QString::fromLatin1(b.Name));
        b.Button->setFixedWidth(ButtonWidth);
        // The captions fit their 74 pixels only without the style's side padding.
        b.Button->setStyleSheet(QStringLiteral("padding-left: 0px; padding-right: 0px; font-size: 11px;"));
        b.Button->setCursor(Qt::PointingHandCursor);
        row->addWidget(b.Button);
    }
    // The row is the context object of the connection, so the lambda cannot run after the row is
    // gone.
    connect(btnPermission, &QPushButton::clicked, this, [this] { emit PermissionClicked(FUserX); });
    connect(btnDelete, &QPushButton::clicked, this, [this] { emit DeleteClicked(FUserX); });
    connect(btnResend, &QPushButton::clicked, this, [this] { emit ResendClicked(FUserX); });
    connect(btnShow, &QPushButton::clicked, this, [this] { emit ShowClicked(FUserX); });
}
