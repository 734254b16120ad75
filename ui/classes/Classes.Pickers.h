#pragma once
// Searches and cards of lower areas that the classes screens embed: the
// member search, the prospect search and the member/prospect card. The
// classes library does not build them (ui/members and ui/crm do); the
// program installs the makers from ui/classes/screens at start-up, and a
// screen without a maker shows a placeholder naming the frame.
#include <QString>
#include <QtGlobal>
#include <functional>

class QWidget;
class TDBObject;

// What a search hands back. Picked: the chosen record (TMemberView for the
// member search, TProspecView/TProspec for the prospect search), valid while
// the search lives. ShowOrError: an empty text asks to be shown (results to
// choose from), any other text is a failure to show as it is.
struct TClassesPickerHost {
    std::function<void(TDBObject* aPicked)> Picked;
    std::function<void(const QString& aShowOrError)> ShowOrError;
};

class iClassesPicker {
public:
    virtual ~iClassesPicker() = default;
    virtual QWidget* PickerWidget() = 0;
    // Searches aText in column aSearchColumn (the member search's columns).
    virtual void RefreshPicker(const QString& aText, int aSearchColumn) = 0;
};

// The member or prospect card, closed by its own button (aClosed).
class iClassesQuickView {
public:
    virtual ~iClassesQuickView() = default;
    virtual QWidget* QuickViewWidget() = 0;
    virtual void ShowMember(qint64 aMemberId) = 0;
    virtual void ShowProspec(qint64 aProspecId) = 0;
};

class TClassesPickers {
public:
    using TPickerMaker = std::function<iClassesPicker*(QWidget* aParent, TClassesPickerHost aHost)>;
    using TQuickViewMaker = std::function<iClassesQuickView*(QWidget* aParent, std::function<void()> aClosed)>;

    // The frame classes the makers stand for (placeholders and --unbuilt).
    static inline const QString MemberPickerClass = QStringLiteral("TFrameMemberSearch");
    static inline const QString ProspecPickerClass = QStringLiteral("TFrameProspecSearchV2");
    static inline const QString QuickViewClass = QStringLiteral("TFrameMemberDetail");

    static void SetMemberPickerMaker(TPickerMaker aMaker);
    static void SetProspecPickerMaker(TPickerMaker aMaker);
    static void SetQuickViewMaker(TQuickViewMaker aMaker);
    static bool HasMemberPickerMaker();
    static bool HasProspecPickerMaker();
    static bool HasQuickViewMaker();

    // Build with the installed maker, else a placeholder naming the frame
    // (never nullptr). The result is a child of aParent.
    static iClassesPicker* MakeMemberPicker(QWidget* aParent, TClassesPickerHost aHost);
    static iClassesPicker* MakeProspecPicker(QWidget* aParent, TClassesPickerHost aHost);
    static iClassesQuickView* MakeQuickView(QWidget* aParent, std::function<void()> aClosed);
};
