#pragma once
// The single discount editor: a voucher's percentage and promotional code
// (the recurring editor's rules, Frame.DiscounCRUD.h, without the minimum
// of active members).

#include "Frame.DiscounCRUD.h"

class TFrameSingleDiscounCRUD : public TFrameDiscounCRUD {
    Q_OBJECT
public:
    TFrameSingleDiscounCRUD(QWidget* aOwner, const TDBObject* aDiscoun, iDestroyFrame* aDestroyFrame);
};
