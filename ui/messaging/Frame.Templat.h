#pragma once
// The templates screen ("Modelos"): the editors of the club's message
// templates, one per tab, each loading its list the first time its tab is
// chosen. The first version (the settings menu's support page) has "SMS",
// "Notificações APP (Push)", "Tarefas", "Notificações Automáticas" and
// "Email", the last two only for the support role; the second (the side
// menu) has the SMS and push tabs and hands the credits shortcut on.

#include "Frame.h"

#include <functional>

class QTabWidget;
class TFrameTeEmail;
class TFrameTeNotif;
class TFrameTePush;
class TFrameTePushV2;
class TFrameTeSms;
class TFrameTeSmsV2;
class TFrameTeTaskX;
class TFrameTemplatList;

class TFrameTemplat : public TfrFrame {
    Q_OBJECT
public:
    enum TTab { tbiTeSMS, tbiTePush, tbiTeTaskX, tbiTeNotif, tbiTeEmail };
    // aSupportLogin: the automatic-notification and e-mail tabs show.
    TFrameTemplat(QWidget* aOwner, bool aSupportLogin);
    void AutoHideDialog() override;
    // The editor of a tab.
    TFrameTemplatList* Editor(TTab aTab) const;
    void SelectTab(TTab aTab);
    bool IsTabShown(TTab aTab) const;

    QTabWidget* tcMenu = nullptr;
    TFrameTeSms* frmTeSMS = nullptr;
    TFrameTeEmail* frmTeEmail = nullptr;
    TFrameTeNotif* frmTeNotif = nullptr;
    TFrameTePush* frmTePush = nullptr;
    TFrameTeTaskX* frmTeTaskX = nullptr;

private:
    void TabChanged();
};

class TFrameTemplatV2 : public TfrFrame {
    Q_OBJECT
public:
    using TFrameShortcutCredits = std::function<void(int)>;
    enum TTab { tbiTeSMS, tbiTePush };
    TFrameTemplatV2(QWidget* aOwner, TFrameShortcutCredits aFrameShortcutCredits);
    void AutoHideDialog() override;
    TFrameTemplatList* Editor(TTab aTab) const;
    void SelectTab(TTab aTab);

    QTabWidget* tcMenu = nullptr;
    TFrameTeSmsV2* frmTeSMS = nullptr;
    TFrameTePushV2* frmTePush = nullptr;

private:
    void TabChanged();
    TFrameShortcutCredits FFrameShortcutCredits;
};
