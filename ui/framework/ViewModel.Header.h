#pragma once
// The record header's texts: whatever record an editor shows becomes a
// description, a code line and a detail through a fixed table of record
// classes (a class not in it, or no record, leaves the three empty).

#include "ViewModel.Base.h"

#include <QString>

class TBindSource;
class TDBObject;

// The three texts the header binds to.
class TObjForBinding : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Code READ Code WRITE SetCode)
    Q_PROPERTY(QString Description READ Description WRITE SetDescription)
    Q_PROPERTY(QString Detail READ Detail WRITE SetDetail)
public:
    using QObject::QObject;
    QString Code() const { return FCode; }
    void SetCode(const QString& aValue) { FCode = aValue; }
    QString Description() const { return FDescription; }
    void SetDescription(const QString& aValue) { FDescription = aValue; }
    QString Detail() const { return FDetail; }
    void SetDetail(const QString& aValue) { FDetail = aValue; }

private:
    QString FCode;
    QString FDescription;
    QString FDetail;
};

class TViewModelHeader : public TViewModelBase {
    Q_OBJECT
public:
    explicit TViewModelHeader(QObject* aParent = nullptr);
    ~TViewModelHeader() override;

    // A new text holder for the record, bound in place of the previous one.
    void SetObjForBinding(TDBObject* aObject);
    TObjForBinding* ObjForBinding() const { return FObjForBinding; }
    TBindSource* pbsObjForBinding() const { return FBindSource; }

    // The three texts of a record by the table.
    static void TextsOf(TDBObject* aObject, QString& aDescription, QString& aCode, QString& aDetail);

private:
    TObjForBinding* FObjForBinding = nullptr;
    TBindSource* FBindSource;
};
