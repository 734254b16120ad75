/*
 * Builds the shared discount editor in its Single kind; the behaviour comes from
 * TFrameDiscounCRUD.
 */
#include "Frame.SingleDiscounCRUD.h"

TFrameSingleDiscounCRUD::TFrameSingleDiscounCRUD(QWidget* aOwner, const TDBObject* aDiscoun, iDestroyFrame* aDestroyFrame)
    : TFrameDiscounCRUD(aOwner, aDiscoun, aDestroyFrame, TKind::Single) {
    setObjectName(QStringLiteral("TFrameSingleDiscounCRUD"));
}
