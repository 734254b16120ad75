#pragma once
// The associated-staff tab ("Acompanhamento"): the member's salesman,
// trainer and nutritionist, each a button with the person's photo and name.
// A click lists the active staff of that kind under the button with a search
// edit over it; typing filters the rows (without case or accents); a pick
// links the person, the empty first row clears the link. Photos load in the
// background, the newest load of a button wins.

#include "Frame.h"
#include "iMember.SubFrame.h"
#include "iView.Refresh.h"

#include <QImage>
#include <QPushButton>

#include <array>

class QLineEdit;
class TAnchoredPopup;
class TFrameSmallSearchForPopup;
class TMember;
class TViewModelMemberAssocEntities;

// A staff button: photo (or the person placeholder), name, kind and an arrow.
class TStaffButton : public QPushButton {
    Q_OBJECT
public:
    TStaffButton(const QString& aDetail, QWidget* aParent);
    QString Detail() const { return FDetail; }
    // A null image shows the placeholder (the no-photo picture).
    void SetPhoto(const QImage& aPhoto);
    bool HasPhoto() const { return !FPhoto.isNull(); }
    void SetArrowShown(bool aValue);
    bool IsArrowShown() const { return FArrow; }
    QSize sizeHint() const override { return {320, 64}; }
    // Whether the name and the role show whole where they are painted.
    Q_INVOKABLE bool TextShownWhole() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QFont NameFont() const;
    QFont DetailFont() const;
    QRect NameRect() const;
    QRect DetailRect() const;
    QString FDetail;
    QImage FPhoto;
    bool FArrow = true;
};

class TFrameMemberAssocEntities : public TfrFrame, public iSearchObject, public iObserver, public iMemberSubFrame {
    Q_OBJECT
public:
    enum TStaffKind { skSaleMan, skTrainer, skNutrio };
    static constexpr int PopupHeight = 200;

    explicit TFrameMemberAssocEntities(QWidget* aParent = nullptr);
    TFrameMemberAssocEntities(QWidget* aOwner, iObserver* aObserver);
    ~TFrameMemberAssocEntities() override;

    void InitFrame(iObserver* aObserver);
    void SetObserver(iObserver* aObserver);
    void RefreshFrame(TMember* aMember);
    bool ValidateFrame(QString& aErrorInfo);
    // The host's permissions: which of the three buttons may change a link.
    void SetKindEnabled(TStaffKind aKind, bool aEnabled);

    void SearchObject(TSearchedObject& aObject) override;
    void CancelSearchObject() override {}
    void Update(TStateObj aStateObj) override;

    void SetMemberViewModel(TViewModelMemberCRUD* aViewModel) override;
    void ShowMember() override;

    // A click on a kind's button (opens its list, or closes it when open).
    void ButtonClick(TStaffKind aKind);
    void CloseSearch(TStaffKind aKind);
    bool IsSearchOpen(TStaffKind aKind) const;

    TStaffButton* Button(TStaffKind aKind) const { return FKinds[aKind].Button; }
    QLineEdit* SearchEdit(TStaffKind aKind) const { return FKinds[aKind].Search; }
    TFrameSmallSearchForPopup* Lookup(TStaffKind aKind) const { return FKinds[aKind].Lookup; }
    TViewModelMemberAssocEntities* ViewModel() const { return FVMMemberAssocEntities; }

protected:
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override;
    void resizeEvent(QResizeEvent* aEvent) override;

private:
    struct TKindParts {
        TStaffButton* Button = nullptr;
        QLineEdit* Search = nullptr;
        TAnchoredPopup* Popup = nullptr;
        TFrameSmallSearchForPopup* Lookup = nullptr;
    };
    void LoadPhoto(TStaffKind aKind, qint64 aPhotoId, qint64 aVersionMs);
    int LinkId(TStaffKind aKind) const;
    TViewModelMemberAssocEntities* FVMMemberAssocEntities = nullptr;
    TViewModelMemberCRUD* FMemberViewModel = nullptr;
    std::array<TKindParts, 3> FKinds;
};
