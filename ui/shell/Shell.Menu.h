#pragma once
// The side menu's entries and what each opens: the parents with their
// sub-entries in menu order, and for every entry that opens a screen the
// opening request (permission, screen, caption, tab kind, reuse, filter and
// arguments) and when the drawer closes. The main window turns a chosen
// entry into these steps; the screens are built by the factory.

#include "Screen.Open.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// What an opener needs of the main window's state.
struct TMenuContext {
    int ClubIdForFilter = 1;
    QString ClubNameForFilter;
    // The program settings' club (the trainer's wallet filters by it).
    int SettingsClubId = 0;
    QString SettingsClubName;
    bool NewCalendarEnabled = false;
    TDateTime Now;
};

enum class TMenuDrawer {
    AfterCheck,   // the drawer closes once the permission is granted
    BeforeCheck,  // the drawer closes first, also when the permission is refused
};

struct TMenuEntry {
    QString Name;     // "lbiMember"
    QString Parent;   // the parent entry's name; empty for a parent
    QString Caption;  // as the menu shows it, leading blanks included
    QString Icon;     // parents only: the icon's name
    // Parents with sub-entries: the permission to open them (0: none).
    // Entries that open a screen: the permission asked before anything else.
    int Permission = 0;
    TMenuDrawer Drawer = TMenuDrawer::AfterCheck;
    // The screen it opens; empty for a parent with sub-entries.
    std::function<TScreenRequest(const TMenuContext&)> Request = {};
    // A text shown instead of opening (the context decides); empty: open.
    std::function<QString(const TMenuContext&)> Unavailable = {};

    bool IsParent() const { return Parent.isEmpty(); }
    bool HasSubEntries() const;
};

class TShellMenu {
public:
    // Every entry in menu order: each parent followed by its sub-entries.
    static const std::vector<TMenuEntry>& Entries();
    static const TMenuEntry* Find(const QString& aName);
    static QStringList SubEntriesOf(const QString& aParent);
    // The parents whose sub-entries open and close, in the order in which an
    // opening parent closes the others.
    static QStringList ParentsWithSubEntries();

    // The shortcut popup's entries ("Novo cliente", "Nova venda", "Iniciar
    // consulta", "Novo Treino/AF").
    static const std::vector<TMenuEntry>& Shortcuts();
    // Which shortcuts a signed-in person sees, by the class of their staff
    // entity: a trainer only "Novo Treino/AF", a nutritionist only "Iniciar
    // consulta", everyone else "Novo cliente" and "Nova venda".
    static QStringList ShortcutsFor(const QString& aEntityClassName);

    // The dashboard centre on one of its tabs.
    static TScreenRequest DashboardCenter(int aTabIndex);

    // The context as the program settings give it (their club, the agenda
    // in use, now); the main window puts its own filter club over it.
    static TMenuContext SettingsContext();
};
