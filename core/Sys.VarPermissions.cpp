#include "Sys.VarPermissions.h"

#include <initializer_list>

namespace {
QString tokens(std::initializer_list<int> aIds) {
    QString list;
    for (const int id : aIds) list += TSysVarPermissions::MakeToken(id);
    return list;
}

// Characters up to and including the space count as blank, as in the rest of the system.
bool isBlank(const QString& s) {
    for (const QChar c : s)
        if (c.unicode() > 32) return false;
    return true;
}
}  // namespace

QString TSysVarPermissions::MakeToken(qint64 aId) { return QStringLiteral("#%1;").arg(aId); }

bool TSysVarPermissions::IsDenied(const QString& aDenyList, qint64 aId) {
    if (isBlank(aDenyList)) return false;
    return aDenyList.contains(MakeToken(aId), Qt::CaseSensitive);
}

QString TSysVarPermissions::DeniedRoleUITrainer() {
    static const QString list = tokens({50,  51,  53,  57,  58,  59,  60,  61,  62,  100,  101,  150,  151, 200,
                                        201, 250, 251, 300, 301, 350, 351, 400, 401, 450,  500,  501,  510, 511,
                                        512, 513, 514, 515, 516, 517, 550, 650, 651, 652,  653,  654,  655, 656,
                                        657, 658, 659, 701, 702, 705, 708, 709, 710, 711,  712,  715,  750, 751,
                                        752, 753, 800, 810, 815, 850, 860, 861, 900, 910,  912,  920,  930, 940,
                                        941, 950, 960, 1010, 1011, 1030, 1040, 1050, 996, 63});
    return list;
}

QString TSysVarPermissions::DeniedRoleUITrainerManager() {
    static const QString list = tokens({50,  51,  53,  57,  58,  59,  60,  61,  62,  100, 101,  150,  151,  200, 201,
                                        250, 251, 300, 301, 350, 351, 400, 401, 450, 500, 501,  510,  511,  512, 513,
                                        514, 515, 516, 517, 550, 750, 751, 752, 753, 800, 810,  815,  850,  860, 861,
                                        900, 910, 912, 920, 940, 941, 950, 960, 1010, 1011, 1030, 1040, 1050, 996, 63});
    return list;
}

QString TSysVarPermissions::DeniedRoleUINutrio() {
    static const QString list =
        tokens({50,  51,  53,  57,  58,  59,  60,  61,  62,  100, 101, 150, 151, 200, 201, 250, 251, 300,
                301, 350, 351, 400, 401, 450, 500, 501, 510, 511, 512, 513, 514, 515, 516, 517, 550, 650,
                651, 652, 653, 654, 655, 656, 657, 658, 659, 700, 701, 702, 703, 704, 705, 706, 707, 708,
                709, 710, 711, 712, 713, 715, 716, 717, 718, 800, 810, 815, 850, 860, 861, 900, 910, 912,
                930, 940, 941, 950, 960, 1010, 1011, 1020, 1030, 1040, 1050, 980, 970, 996, 63});
    return list;
}

QString TSysVarPermissions::DeniedRoleUISaleman() {
    static const QString list =
        tokens({58,  60,  200, 201, 250, 251, 300, 301, 350, 351, 400, 401, 450, 501, 513, 514, 515, 516, 517, 550,
                700, 701, 702, 703, 704, 705, 706, 707, 708, 709, 710, 711, 712, 719, 750, 751, 752, 753, 810, 815,
                850, 860, 861, 900, 910, 912, 920, 930, 940, 941, 950, 960, 1010, 1011, 1030, 1040, 1050, 980, 970, 996});
    return list;
}

// A manager may open every screen.
QString TSysVarPermissions::DeniedRoleUIManager() { return QString(); }
