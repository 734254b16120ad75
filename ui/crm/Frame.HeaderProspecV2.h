#pragma once
// The strip at the top of the prospect editor: who the prospect is (name,
// cell phone, code), its hot-lead rating as up to three lit flames, the
// stage or the deal's outcome as a picture, the menu button, and for a won
// deal the link that converts the prospect into a member or opens the
// member it became. It only shows; the editor handles its clicks.

#include "Frame.h"

#include "DB.SchemaEnum.h"

#include <QString>

class QLabel;
class QToolButton;
class TCrmIcon;
class TLinkLabel;
class TProspec;
class TStagePicture;

class TFrameHeaderProspecV2 : public TfrFrame {
    Q_OBJECT
public:
    explicit TFrameHeaderProspecV2(QWidget* aParent = nullptr);

    // Shows a prospect; null clears the strip.
    void RefreshFrame(const TProspec* aProspec);
    // Lights the flames of a rating; another value changes nothing.
    void SetFlames(THotLead aHotLeadId);
    // After a conversion was asked: the link reads "Convertido - ..." and
    // is hidden and disabled.
    void LockFrameForConvert();
    // The editor's unsaved changes disable the link; without them it is
    // enabled again while it is shown.
    void SetLinkAllowed(bool aAllowed);

    bool IsFlameLit(int aFlame) const;  // 1 to 3
    // The rating the lit flames show.
    THotLead Rating() const { return FRating; }

    QLabel* const lblName;
    QLabel* const lblCode;
    TCrmIcon* const glyFlame1;
    TCrmIcon* const glyFlame2;
    TCrmIcon* const glyFlame3;
    QWidget* const rcFlame1;
    QWidget* const rcFlame2;
    QWidget* const rcFlame3;
    TCrmIcon* const imgLostWin;
    TStagePicture* const imgStatusAndStage;
    QToolButton* const btnMenu;
    TLinkLabel* const lblCustomId;

signals:
    // aTag: 1, 2 or 3.
    void FlameClicked(int aTag);
    void CustomIdClicked();
    void MenuClicked();

protected:
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override;

private:
    bool FLinkShown = false;
    THotLead FRating = THotLead::hlNone;
};
