/*
 * Declares the editors as thin subclasses of TDocEditorSkeleton that add no behaviour of their own
 * beyond the constructor. Each exposes its blocks as public pointers and its view model through
 * ViewModel(), already cast to the concrete class. The two invoice-like editors share the blocks
 * TFrameDocSett and TFrameInvSett around one of their own, and the two settlement editors use the
 * same pair of blocks.
 */
#pragma once
// The editors of a document series ("Setor") and of the four kinds of
// document type ("Doc. de Venda", "Doc. de Compra", "Doc. de Recebimento",
// "Doc. de Pagamento"): the editor skeleton with each editor's blocks.

#include "Documents.EditorSkeleton.h"

class TFrameDocScSt;
class TFrameDocSct;
class TFrameDocSett;
class TFrameInvSeCu;
class TFrameInvSeSu;
class TFrameInvSett;
class TFramePaySett;
class TViewModelDocSctCRUD;
class TViewModelInvSeCuCRUD;
class TViewModelInvSeSuCRUD;
class TViewModelPaySeCuCRUD;
class TViewModelPaySeSuCRUD;

class TFrameDocSctCRUD : public TDocEditorSkeleton {
    Q_OBJECT
public:
    // aDocSct: a series to load; none, another class or id 0: a new one.
    TFrameDocSctCRUD(QWidget* aOwner, const TDBObject* aDocSct, iDestroyFrame* aDestroyFrame);
    TViewModelDocSctCRUD* ViewModel() const { return FVMDocSctCRUD; }
    // Null until the constructor body makes the block, which happens after the skeleton's own
    // constructor has ended.
    TFrameDocSct* frmFrameDocSct = nullptr;
    TFrameDocScSt* frmFrameDocScSt = nullptr;

private:
    // The object RecordViewModel() returns, kept under its own type so that callers need no cast.
    TViewModelDocSctCRUD* FVMDocSctCRUD;
};

class TFrameInvSeCuCRUD : public TDocEditorSkeleton {
    Q_OBJECT
public:
    TFrameInvSeCuCRUD(QWidget* aOwner, const TDBObject* aInvSeCu, iDestroyFrame* aDestroyFrame);
    TViewModelInvSeCuCRUD* ViewModel() const { return FVMInvSeCuCRUD; }
    TFrameDocSett* frmFrameDocSett = nullptr;
    // The block that sets this editor apart from TFrameInvSeSuCRUD, placed between the two shared
    // ones.
    TFrameInvSeCu* frmFrameInvSeCu = nullptr;
    TFrameInvSett* frmFrameInvSett = nullptr;

private:
    TViewModelInvSeCuCRUD* FVMInvSeCuCRUD;
};

class TFrameInvSeSuCRUD : public TDocEditorSkeleton {
    Q_OBJECT
public:
    TFrameInvSeSuCRUD(QWidget* aOwner, const TDBObject* aInvSeSu, iDestroyFrame* aDestroyFrame);
    TViewModelInvSeSuCRUD* ViewModel() const { return FVMInvSeSuCRUD; }
    TFrameDocSett* frmFrameDocSett = nullptr;
    TFrameInvSeSu* frmFrameInvSeSu = nullptr;
    TFrameInvSett* frmFrameInvSett = nullptr;

private:
    TViewModelInvSeSuCRUD* FVMInvSeSuCRUD;
};

class TFramePaySeCuCRUD : public TDocEditorSkeleton {
    Q_OBJECT
public:
    TFramePaySeCuCRUD(QWidget* aOwner, const TDBObject* aPaySeCu, iDestroyFrame* aDestroyFrame);
    TViewModelPaySeCuCRUD* ViewModel() const { return FVMPaySeCuCRUD; }
    TFrameDocSett* frmFrameDocSett = nullptr;
    TFramePaySett* frmFramePaySett = nullptr;

private:
    TViewModelPaySeCuCRUD* FVMPaySeCuCRUD;
};

// Has the same blocks as TFramePaySeCuCRUD; a change in TFramePaySett therefore shows in both
// editors.
class TFramePaySeSuCRUD : public TDocEditorSkeleton {
    Q_OBJECT
public:
    TFramePaySeSuCRUD(QWidget* aOwner, const TDBObject* aPaySeSu, iDestroyFrame* aDestroyFrame);
    TViewModelPaySeSuCRUD* ViewModel() const { return FVMPaySeSuCRUD; }
    TFrameDocSett* frmFrameDocSett = nullptr;
    TFramePaySett* frmFramePaySett = nullptr;

private:
    TViewModelPaySeSuCRUD* FVMPaySeSuCRUD;
};
