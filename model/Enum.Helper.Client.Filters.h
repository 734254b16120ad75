#pragma once
// Option records that list, dashboard and print screens hand to each other.
// Plain values: made and dropped by the screen that uses them.

#include "DB.SchemaEnum.h"
#include "Enum.Translator.h"
#include "EnumHelper.h"
#include "Sys.DateTime.h"

#include <QString>

// Document list: club, document setting and series, period, entity search
// (EntityFilterId is a TEntityFilter ordinal), company and user.
class TDocumenFilter {
public:
    qint32 ClubId() const { return FClubId; }
    void SetClubId(qint32 v) { FClubId = v; }
    qint32 DocSettId() const { return FDocSettId; }
    void SetDocSettId(qint32 v) { FDocSettId = v; }
    qint32 DocSctId() const { return FDocSctId; }
    void SetDocSctId(qint32 v) { FDocSctId = v; }
    TDateTime BeginDate() const { return FBeginDate; }
    void SetBeginDate(TDateTime v) { FBeginDate = v; }
    TDateTime EndDate() const { return FEndDate; }
    void SetEndDate(TDateTime v) { FEndDate = v; }
    qint32 EntityFilterId() const { return FEntityFilterId; }
    void SetEntityFilterId(qint32 v) { FEntityFilterId = v; }
    QString EntityFilterText() const { return FEntityFilterText; }
    void SetEntityFilterText(const QString& v) { FEntityFilterText = v; }
    qint32 CompanyId() const { return FCompanyId; }
    void SetCompanyId(qint32 v) { FCompanyId = v; }
    qint32 UserXId() const { return FUserXId; }
    void SetUserXId(qint32 v) { FUserXId = v; }

private:
    qint32 FClubId = 0;
    qint32 FDocSettId = 0;
    qint32 FDocSctId = 0;
    TDateTime FBeginDate;
    TDateTime FEndDate;
    qint32 FEntityFilterId = 0;
    QString FEntityFilterText;
    qint32 FCompanyId = 0;
    qint32 FUserXId = 0;
};

// Access log: club, device, zone, period and time of day, entity search, kind
// of movement, member status, kind of entity, and whether only the first
// access of each day counts.
class TAccReqFilter {
public:
    qint32 ClubId() const { return FClubId; }
    void SetClubId(qint32 v) { FClubId = v; }
    qint32 AccDevId() const { return FAccDevId; }
    void SetAccDevId(qint32 v) { FAccDevId = v; }
    qint32 AccZoneId() const { return FAccZoneId; }
    void SetAccZoneId(qint32 v) { FAccZoneId = v; }
    TDateTime BeginDate() const { return FBeginDate; }
    void SetBeginDate(TDateTime v) { FBeginDate = v; }
    TDateTime EndDate() const { return FEndDate; }
    void SetEndDate(TDateTime v) { FEndDate = v; }
    TDateTime StartTime() const { return FStartTime; }
    void SetStartTime(TDateTime v) { FStartTime = v; }
    TDateTime EndTime() const { return FEndTime; }
    void SetEndTime(TDateTime v) { FEndTime = v; }
    qint32 EntityFilterId() const { return FEntityFilterId; }
    void SetEntityFilterId(qint32 v) { FEntityFilterId = v; }
    QString EntityFilterText() const { return FEntityFilterText; }
    void SetEntityFilterText(const QString& v) { FEntityFilterText = v; }
    TAccReqMoveFilter AccReqMoveFilter() const { return FAccReqMoveFilter; }
    void SetAccReqMoveFilter(TAccReqMoveFilter v) { FAccReqMoveFilter = v; }
    TEntityTypeEnum EntityTypeEnum() const { return FEntityTypeEnum; }
    void SetEntityTypeEnum(TEntityTypeEnum v) { FEntityTypeEnum = v; }
    TEntityType EntityType() const { return FEntityType; }
    void SetEntityType(TEntityType v) { FEntityType = v; }
    bool DistincAccessByDay() const { return FDistincAccessByDay; }
    void SetDistincAccessByDay(bool v) { FDistincAccessByDay = v; }

    // Member-status code of the search; read and written directly.
    TMemberStatus FMemberStatus{};

private:
    qint32 FClubId = 0;
    qint32 FAccDevId = 0;
    qint32 FAccZoneId = 0;
    TDateTime FBeginDate;
    TDateTime FEndDate;
    TDateTime FStartTime;
    TDateTime FEndTime;
    qint32 FEntityFilterId = 0;
    QString FEntityFilterText;
    TAccReqMoveFilter FAccReqMoveFilter{};
    TEntityTypeEnum FEntityTypeEnum{};
    TEntityType FEntityType{};
    bool FDistincAccessByDay = false;
};

// Print options of a document: copy line, print model, line number, copies.
class TPrinterFilter {
public:
    TDocLineType DocLineType() const { return FDocLineType; }
    void SetDocLineType(TDocLineType v) { FDocLineType = v; }
    TDocPrintModelType DocPrintModelType() const { return FDocPrintModelType; }
    void SetDocPrintModelType(TDocPrintModelType v) { FDocPrintModelType = v; }
    qint32 Line() const { return FLine; }
    void SetLine(qint32 v) { FLine = v; }
    qint32 NumberCopies() const { return FNumberCopies; }
    void SetNumberCopies(qint32 v) { FNumberCopies = v; }

private:
    TDocLineType FDocLineType{};
    TDocPrintModelType FDocPrintModelType{};
    qint32 FLine = 0;
    qint32 FNumberCopies = 0;
};
