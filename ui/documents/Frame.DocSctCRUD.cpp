/*
 * Builds five record editors on one skeleton, differing in their traits, view model and blocks.
 * Each constructor hands the skeleton a new view model, makes the blocks with the editor as their
 * observer, places them on a page, registers them with AddBlock and calls Start last. Placing and
 * registering are separate steps: AddToDetail or AddPage gives a block its place on screen,
 * AddBlock makes it one of the editor's blocks, so a new block needs both.
 */
#include "Frame.DocSctCRUD.h"

#include "Frame.DocSct.h"
#include "Frame.DocSett.h"
#include "ViewModel.DocSett.CRUD.h"

// The base is built before the members, so RecordViewModel() can already be asked when
// FVMDocSctCRUD is set. The static_cast is unchecked: its type must stay the one created in the
// line above it.
TFrameDocSctCRUD::TFrameDocSctCRUD(QWidget* aOwner, const TDBObject* aDocSct, iDestroyFrame* aDestroyFrame)
    : TDocEditorSkeleton(aOwner, TDocEditorTraits::DocSct(), new TViewModelDocSctCRUD, aDestroyFrame),
      FVMDocSctCRUD(static_cast<TViewModelDocSctCRUD*>(RecordViewModel())) {
    frmFrameDocSct = new TFrameDocSct(DetailPage(), this);
    AddToDetail(frmFrameDocSct);
    AddBlock(frmFrameDocSct);
    // Made without a parent because it gets a page of its own instead of a place on DetailPage().
    frmFrameDocScSt = new TFrameDocScSt(nullptr, this);
    AddPage(QStringLiteral("tiDocScSt"), frmFrameDocScSt);
    AddBlock(frmFrameDocScSt);
    // Must stay last: the record is started on once both blocks exist and are registered.
    Start(aDocSct);
}

TFrameInvSeCuCRUD::TFrameInvSeCuCRUD(QWidget* aOwner, const TDBObject* aInvSeCu, iDestroyFrame* aDestroyFrame)
    : TDocEditorSkeleton(aOwner, TDocEditorTraits::InvSeCu(), new TViewModelInvSeCuCRUD, aDestroyFrame),
      FVMInvSeCuCRUD(static_cast<TViewModelInvSeCuCRUD*>(RecordViewModel())) {
    frmFrameDocSett = new TFrameDocSett(DetailPage(), this);
    frmFrameInvSeCu = new TFrameInvSeCu(DetailPage(), this);
    frmFrameInvSett = new TFrameInvSett(DetailPage(), this);
    // The element type is spelled out because the three frames are of different classes, and a
    // bare braced list would not deduce a common one.
    for (auto* block : std::initializer_list<TfrFrame*>{frmFrameDocSett, frmFrameInvSeCu, frmFrameInvSett}) AddToDetail(block);
    AddBlock(frmFrameDocSett);
    AddBlock(frmFrameInvSeCu);
    AddBlock(frmFrameInvSett);
    Start(aInvSeCu);
}

TFrameInvSeSuCRUD::TFrameInvSeSuCRUD(QWidget* aOwner, const TDBObject* aInvSeSu, iDestroyFrame* aDestroyFrame)
    : TDocEditorSkeleton(aOwner, TDocEditorTraits::InvSeSu(), new TViewModelInvSeSuCRUD, aDestroyFrame),
      FVMInvSeSuCRUD(static_cast<TViewModelInvSeSuCRUD*>(RecordViewModel())) {
    frmFrameDocSett = new TFrameDocSett(DetailPage(), this);
    frmFrameInvSeSu = new TFrameInvSeSu(DetailPage(), this);
    frmFrameInvSett = new TFrameInvSett(DetailPage(), this);
    for (auto* block : std::initializer_list<TfrFrame*>{frmFrameDocSett, frmFrameInvSeSu, frmFrameInvSett}) AddToDetail(block);
    AddBlock(frmFrameDocSett);
    AddBlock(frmFrameInvSeSu);
    AddBlock(frmFrameInvSett);
    Start(aInvSeSu);
}

TFramePaySeCuCRUD::TFramePaySeCuCRUD(QWidget* aOwner, const TDBObject* aPaySeCu, iDestroyFrame* aDestroyFrame)
    : TDocEditorSkeleton(aOwner, TDocEditorTraits::PaySeCu(), new TViewModelPaySeCuCRUD, aDestroyFrame),
      FVMPaySeCuCRUD(static_cast<TViewModelPaySeCuCRUD*>(RecordViewModel())) {
    frmFrameDocSett = new TFrameDocSett(DetailPage(), this);
    // The same settlement block serves the TPaySeSu editor below; only traits and view model
    // differ.
    frmFramePaySett = new TFramePaySett(DetailPage(), this);
    AddToDetail(frmFrameDocSett);
    AddToDetail(frmFramePaySett);
    AddBlock(frmFrameDocSett);
    AddBlock(frmFramePaySett);
    Start(aPaySeCu);
}

TFramePaySeSuCRUD::TFramePaySeSuCRUD(QWidget* aOwner, const TDBObject* aPaySeSu, iDestroyFrame* aDestroyFrame)
    : TDocEditorSkeleton(aOwner, TDocEditorTraits::PaySeSu(), new TViewModelPaySeSuCRUD, aDestroyFrame),
      FVMPaySeSuCRUD(static_cast<TViewModelPaySeSuCRUD*>(RecordViewModel())) {
    frmFrameDocSett = new TFrameDocSett(DetailPage(), this);
    frmFramePaySett = new TFramePaySett(DetailPage(), this);
    AddToDetail(frmFrameDocSett);
    AddToDetail(frmFramePaySett);
    AddBlock(frmFrameDocSett);
    AddBlock(frmFramePaySett);
    Start(aPaySeSu);
}
