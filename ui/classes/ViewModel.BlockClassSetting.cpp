/*
 * Reads and saves the three absence settings, one server row for each position. GetSettings fills
 * the positions and keeps the rows behind them, SetClassMemberAbsent changes a position in memory
 * only, and SaveSettings sends copies of the held rows with the current values. The jobs work on
 * their own data, and the members change only in the completion callbacks. A save therefore needs
 * an earlier successful load.
 */
#include "ViewModel.BlockClassSetting.h"

#include "DB.Client.Setting.h"
#include "DB.JsonSerializer.h"
#include "DB.Schema.h"
#include "DB.SchemaEnum.h"
#include "Enum.Translator.h"
#include "Sys.Exceptions.h"
#include "Sys.Response.Test.h"

// The rows held since the last read, each with the client that decoded it.
struct TViewModelBlockClassSetting::TRows {
    // Has to live as long as the plain pointers below are used.
    std::shared_ptr<TDBClientSetting> Client;
    // Index 0 is position 1; null marks a setting the server has no row for.
    std::array<TSetting*, Positions> Rows{};
};

// Positions count from 1; any other number gives a null string.
QString TViewModelBlockClassSetting::KeyOf(int aPosition) {
    switch (aPosition) {
    case 1: return QStringLiteral("FirstTimeAbsent");
    case 2: return QStringLiteral("SecondTimeAbsent");
    case 3: return QStringLiteral("ThirdTimeAbsent");
    default: return QString();
    }
}

QString TViewModelBlockClassSetting::TextOf(int aValue) {
    const std::optional<TClassMemberAbsent> v = EnumFromOrdinal<TClassMemberAbsent>(aValue);
    // A number outside the enumeration is shown with the text of cmaNone.
    return TEnumTranslator::Translate(v.value_or(TClassMemberAbsent::cmaNone));
}

QString TViewModelBlockClassSetting::MissingRowText(const QString& aKey) {
    return QStringLiteral("A opção %1 não existe no servidor. A alteração não foi gravada.").arg(aKey);
}

TViewModelBlockClassSetting::TViewModelBlockClassSetting(QObject* aParent) : TViewModelBase(aParent) {
    // Gives each position a text to show before the first load.
    for (TPosition& p : FPositions) p.Description = TextOf(0);
}

TViewModelBlockClassSetting::~TViewModelBlockClassSetting() = default;

const TViewModelBlockClassSetting::TPosition& TViewModelBlockClassSetting::Position(int aPosition) const {
    // Clamps instead of failing: 0 gives the first position and 9 the third.
    return FPositions[size_t(qBound(1, aPosition, Positions) - 1)];
}

namespace {
// Returns the client because the rows put into aRows depend on it. The size 3 has to equal
// Positions, as GetSettings passes arrays of that size.
std::shared_ptr<TDBClientSetting> BlockClassReadRows(std::array<TSetting*, 3>& aRows, std::array<int, 3>& aValues) {
    auto client = std::make_shared<TDBClientSetting>();
    for (int i = 0; i < 3; ++i) {
        const QString key = TViewModelBlockClassSetting::KeyOf(i + 1);
        TSetting* row = client->Get(TViewModelBlockClassSetting::Section, key);
        aRows[size_t(i)] = row;
        aValues[size_t(i)] = 0;
        // A missing row is no error: its value stays 0 and its pointer null.
        if (!row) continue;
        bool ok = false;
        const int value = row->KeyValue().trimmed().toInt(&ok);
        // Blanks around a number are accepted, so " 2 " gives 2, but an empty or other text fails
        // the whole load and the positions keep their earlier state.
        if (!ok) throw ESysError(QStringLiteral("O valor da opção %1 não é um número: \"%2\".").arg(key, row->KeyValue()));
        aValues[size_t(i)] = value;
    }
    return client;
}
}  // namespace

void TViewModelBlockClassSetting::GetSettings(std::function<void(bool, const QString&)> aDone) {
    struct TRead {
        std::shared_ptr<TRows> Rows;
        std::array<int, Positions> Values{};
    };
    Tasks().Run(
        QStringLiteral("load"),
        [] {
            TRead r;
            r.Rows = std::make_shared<TRows>();
            r.Rows->Client = BlockClassReadRows(r.Rows->Rows, r.Values);
            return r;
        },
        [this, aDone](TRead&& r) {
            // Rows and positions are replaced together, so HasRow describes the rows now held.
            FRows = r.Rows;
            for (int i = 0; i < Positions; ++i) {
                TPosition& p = FPositions[size_t(i)];
                p.Id = r.Values[size_t(i)];
                p.Description = TextOf(p.Id);
                p.HasRow = FRows->Rows[size_t(i)] != nullptr;
                // A choice made while the load was running is discarded along with its value.
                p.Chosen = false;
            }
            emit PositionsChanged();
            if (aDone) aDone(true, QString());
        },
        [aDone](const QString& aText) {
            if (aDone) aDone(false, aText);
        });
}

void TViewModelBlockClassSetting::SetClassMemberAbsent(int aValue, int aPosition) {
    // Ignored here, whereas Position clamps: a write must not land on a neighbouring setting.
    if (aPosition < 1 || aPosition > Positions) return;
    TPosition& p = FPositions[size_t(aPosition - 1)];
    p.Id = aValue;
    p.Description = TextOf(aValue);
    // Marks the value as unsaved until a load or a successful save clears it.
    p.Chosen = true;
    emit PositionsChanged();
}

void TViewModelBlockClassSetting::SaveSettings(std::function<void(bool, const QString&)> aDone) {
    // A choice the server has no row for is never dropped quietly.
    for (int i = 0; i < Positions; ++i) {
        const TPosition& p = FPositions[size_t(i)];
        // Checked for all positions before anything is sent. A choice at position 2 without a row
        // ends here with SecondTimeAbsent in the message, and position 1 is not saved either.
        if (p.Chosen && !p.HasRow) {
            if (aDone) aDone(false, MissingRowText(KeyOf(i + 1)));
            return;
        }
    }
    // No load has succeeded yet, so there is nothing to copy; the message names the first key.
    if (!FRows) {
        if (aDone) aDone(false, MissingRowText(KeyOf(1)));
        return;
    }
    // The worker sends copies of the held rows with the chosen values.
    struct TSend {
        std::shared_ptr<TDBJsonSerializer> Owner;
        std::array<const TSetting*, Positions> Rows{};
    };
    TSend send;
    // Travels with the copies into the job, which keeps them alive after this method returns.
    send.Owner = std::make_shared<TDBJsonSerializer>(true);
    for (int i = 0; i < Positions; ++i) {
        const TSetting* held = FRows->Rows[size_t(i)];
        if (!held) continue;
        // Cloned through JSON, so the held row keeps its old value if the save fails.
        auto* copy = static_cast<TSetting*>(send.Owner->FromJson(send.Owner->ToJson(held), held->ClassMeta()));
        // Positions without a new choice are sent as well, with their present value: after a pick
        // at position 1, the rows of 2 and 3 go along.
        copy->SetKeyValue(QString::number(FPositions[size_t(i)].Id));
        send.Rows[size_t(i)] = copy;
    }
    struct TSaved {
        bool Success = true;
        QString Message;
        std::shared_ptr<TRows> Rows;
    };
    Tasks().Run(
        QStringLiteral("save"),
        [send] {
            TSaved s;
            s.Rows = std::make_shared<TRows>();
            s.Rows->Client = std::make_shared<TDBClientSetting>();
            for (int i = 0; i < Positions; ++i) {
                const TSetting* row = send.Rows[size_t(i)];
                if (!row) continue;
                // The rows go one at a time and the first refusal ends the run; those already
                // accepted stay saved on the server.
                const std::unique_ptr<TSysResponseTest> answer = s.Rows->Client->SaveUpdate(row);
                if (!answer) throw ESysError(QStringLiteral("Ocorreu um erro na gravação!"));
                if (!answer->Success()) {
                    s.Success = false;
                    s.Message = answer->MessageX();
                    return s;
                }
                // Read again through the new client, so the new set of rows does not depend on the
                // old one.
                s.Rows->Rows[size_t(i)] = s.Rows->Client->Get(row->KeySection(), row->KeyField());
            }
            return s;
        },
        [this, aDone](TSaved&& s) {
            // After a refusal the old rows and the Chosen marks remain, so the same choice can be
            // saved again.
            if (s.Success) {
                FRows = s.Rows;
                for (int i = 0; i < Positions; ++i) {
                    TPosition& p = FPositions[size_t(i)];
                    p.HasRow = FRows->Rows[size_t(i)] != nullptr;
                    p.Chosen = false;
                }
            }
            // A refusal with a blank message still gives the user a text.
            const QString message = s.Message.trimmed().isEmpty() ? QStringLiteral("Ocorreu um erro na gravação!") : s.Message;
            if (aDone) aDone(s.Success, s.Success ? QString() : message);
        },
        [aDone](const QString& aText) {
            if (aDone) aDone(false, aText);
        });
}
