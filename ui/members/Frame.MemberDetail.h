#pragma once
// The member quick view: a small card with the photo (status ring, new
// member badge), name, code, gender and age, last entry, payments, phone
// and e-mail, a month calendar of the member's entries with their list, and
// the legend of its colours. It shows a member or a prospect summary the
// host read; it reads only the entries itself. A screen of its own: hosts
// place it and assign "Confirmar" and the close button.

#include "Frame.h"
#include "Sys.DateTime.h"

#include <QColor>
#include <QDate>
#include <QMap>
#include <QString>

#include <memory>

class QCalendarWidget;
class QLabel;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class TFramePhoto;
class TMemberDetailView;
class TPhoto;
class TProspecView;
class TViewModelMemberDetail;

class TFrameMemberDetail : public TfrFrame {
    Q_OBJECT
public:
    static constexpr quint32 ActiveColor = 0xFF00BAAD;
    static constexpr quint32 SuspendedColor = 0xFFFFC300;
    static constexpr quint32 CancelledColor = 0xFF1D1C1D;
    static constexpr quint32 ProspectOpenColor = 0xFF16AAE5;
    static constexpr quint32 ProspectWonColor = 0xFF06BBAE;
    static constexpr quint32 ProspectLostColor = 0xFFC70039;

    explicit TFrameMemberDetail(QWidget* aParent = nullptr, bool aShowConfirm = false, bool aShowOpenAccReq = true);
    ~TFrameMemberDetail() override;

    void RefreshFrame(const TMemberDetailView* aMemberDetailView);
    void RefreshFrame(const TProspecView* aProspecView);
    void ClearData();

    // "Ver todas": the entries of the month of the last entry.
    void ShowEntries();
    void ShowLegend();
    void ShowCard();
    void RefreshAccessEntry(TDateTime aDate);

    // The status line of a member as of aNow.
    static QString StatusLine(const TMemberDetailView& aView, TDateTime aNow);
    // The glyph colour of the last entry, by whole days since it.
    static QColor LastEntryColor(int aDays);
    static QString GenderLetter(int aGenderId);

    QLabel* lblCodName() const { return FName; }
    QLabel* lblStatusAndCod() const { return FStatus; }
    QLabel* lblLastEntry() const { return FLastEntry; }
    QLabel* glyphLastEntry() const { return FLastEntryGlyph; }
    QLabel* lblPayment() const { return FPayment; }
    QLabel* lblCellPhone() const { return FCellPhone; }
    QLabel* lblEmail() const { return FEmail; }
    QPushButton* btnClientClose() const { return FClose; }
    QPushButton* btnBack() const { return FBack; }
    QPushButton* btnClientConfirm() const { return FConfirm; }
    QPushButton* btnShowAll() const { return FShowAll; }
    QPushButton* btnLegend() const { return FLegend; }
    QCalendarWidget* clEntry() const { return FCalendar; }
    QListWidget* lstEntry() const { return FEntries; }
    TFramePhoto* frmPhoto() const { return FPhoto; }
    QColor LastEntryGlyphColor() const { return FLastEntryColor; }
    quint32 StatusRingColor() const { return FRingColor; }
    int PageIndex() const;
    int DayBadge(const QDate& aDay) const { return FBadges.value(aDay); }
    TViewModelMemberDetail* ViewModel() const { return FVM; }

private:
    void ClearCard();
    void FillEntries(const QString& aError);
    void SetRing(quint32 aColor, bool aDisabled);

    TViewModelMemberDetail* FVM;
    qint32 FMemberId = 0;
    TDateTime FLastEntryDate;
    std::unique_ptr<TPhoto> FPhotoRecord;
    QMap<QDate, int> FBadges;
    QColor FLastEntryColor;
    quint32 FRingColor = 0;
    QPushButton* FClose;
    QPushButton* FBack;
    QStackedWidget* FPages;
    TFramePhoto* FPhoto;
    QLabel* FName;
    QLabel* FStatus;
    QLabel* FLastEntryGlyph;
    QLabel* FLastEntry;
    QPushButton* FShowAll;
    QLabel* FPayment;
    QLabel* FCellPhone;
    QLabel* FEmail;
    QPushButton* FLegend;
    QPushButton* FConfirm;
    QTabWidget* FAccess;
    QCalendarWidget* FCalendar;
    QListWidget* FEntries;
};
