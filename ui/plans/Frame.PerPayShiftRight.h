#pragma once
// "AJUSTE DE QUOTAS": moves the quotas of a club that begin on a date to a
// new date, in one server call. The extra menu shows it in a layer.

#include "Frame.h"

#include <functional>

class QDateEdit;
class QLabel;
class QPushButton;
class TClubPicker;
class TViewModelPerPayShiftRight;

class TFramePerPayShiftRight : public TfrFrame {
    Q_OBJECT
public:
    TFramePerPayShiftRight(QWidget* aOwner, std::function<void()> aCancelPerPayShiftRight);

    TViewModelPerPayShiftRight* ViewModel() const { return FVM; }
    QDateEdit* deStartDate() const { return FStart; }
    QDateEdit* deNewDate() const { return FNew; }
    QPushButton* btnConfirm() const { return FConfirm; }
    TClubPicker* ClubPicker() const { return FClub; }

    void btnConfirmClick();

private:
    void Shift(TDateTime aStart, TDateTime aNewDate, int aClubId);
    std::function<void()> FCancelPerPayShiftRight;
    TViewModelPerPayShiftRight* FVM;
    TClubPicker* FClub;
    QDateEdit* FStart;
    QDateEdit* FNew;
    QPushButton* FConfirm;
};
