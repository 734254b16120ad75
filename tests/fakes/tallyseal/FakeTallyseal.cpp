// A loopback stand-in of the outside tax-authority series program: it
// speaks the client's side of the exchange (the operation and its tokens as
// arguments, one line of standard input per "-" token: the certificate
// password, then the portal user and password), answers in its working
// folder ("atcred", "atreturn", "atseries.ini") and keeps the series it was
// told of in a state file, so a series registered here is listed at every
// later run. It talks to no one. scripts/run.sh points the demo's client at
// it; the tests steer it through its environment:
//   FAKE_TALLYSEAL_RECORD    file that gets one JSON line per run: arguments,
//                            standard input, working folder
//   FAKE_TALLYSEAL_STATE     the state file (default "tallyseal-state.ini" in
//                            the working folder); a registration adds a
//                            series, a finish or cancel changes one
//   FAKE_TALLYSEAL_SCENARIO  ok (default), refuse, badlines, baddate,
//                            nocred, exit3
//   FAKE_TALLYSEAL_SLEEP_MS  time to wait before answering (a hanging program)
//   FAKE_TALLYSEAL_USER / FAKE_TALLYSEAL_PASS  the portal login it hands out

#include <QByteArray>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QRandomGenerator>
#include <QThread>

#include <algorithm>
#include <cstdio>

namespace {

using TFakeSection = QPair<QString, QList<QPair<QString, QString>>>;

QList<TFakeSection> ReadFakeState(const QString& aPath) {
    QList<TFakeSection> sections;
    QFile f(aPath);
    if (aPath.isEmpty() || !f.open(QIODevice::ReadOnly)) return sections;
    for (const QByteArray& raw : f.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            sections << TFakeSection{line.mid(1, line.size() - 2), {}};
        } else if (const int eq = line.indexOf(QLatin1Char('=')); eq > 0 && !sections.isEmpty()) {
            sections.last().second << qMakePair(line.left(eq).trimmed(), line.mid(eq + 1).trimmed());
        }
    }
    return sections;
}

QByteArray FakeIniText(const QList<TFakeSection>& aSections) {
    QByteArray out;
    for (const TFakeSection& s : aSections) {
        out += "[" + s.first.toUtf8() + "]\n";
        for (const auto& kv : s.second) out += kv.first.toUtf8() + "=" + kv.second.toUtf8() + "\n";
    }
    return out;
}

void SetFakeValue(TFakeSection& aSection, const QString& aKey, const QString& aValue) {
    for (auto& kv : aSection.second)
        if (kv.first == aKey) {
            kv.second = aValue;
            return;
        }
    aSection.second << qMakePair(aKey, aValue);
}

QString FakeValue(const TFakeSection& aSection, const QString& aKey) {
    for (const auto& kv : aSection.second)
        if (kv.first == aKey) return kv.second;
    return QString();
}

void WriteFakeFile(const QString& aName, const QByteArray& aText) {
    QFile f(QDir::current().filePath(aName));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(aText);
}

QString FakeCode() {
    static const char kChars[] = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    QString code;
    for (int i = 0; i < 8; ++i) code += QLatin1Char(kChars[QRandomGenerator::global()->bounded(int(sizeof kChars - 1))]);
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    // One line of standard input per secret token, in token order.
    QStringList input;
    for (const QString& a : args) {
        if (a != QLatin1String("-")) continue;
        char line[4096] = {};
        input << (std::fgets(line, sizeof line, stdin) ? QString::fromUtf8(line).remove(QLatin1Char('\n')).remove(QLatin1Char('\r'))
                                                       : QString());
    }
    if (const QByteArray record = qgetenv("FAKE_TALLYSEAL_RECORD"); !record.isEmpty()) {
        QFile f(QString::fromLocal8Bit(record));
        if (f.open(QIODevice::WriteOnly | QIODevice::Append)) {
            QJsonObject o{{QStringLiteral("args"), QJsonArray::fromStringList(args)},
                          {QStringLiteral("stdin"), QJsonArray::fromStringList(input)},
                          {QStringLiteral("cwd"), QDir::currentPath()}};
            f.write(QJsonDocument(o).toJson(QJsonDocument::Compact) + "\n");
        }
    }
    if (const int ms = qEnvironmentVariableIntValue("FAKE_TALLYSEAL_SLEEP_MS"); ms > 0) QThread::msleep(ms);

    const QString scenario = qEnvironmentVariable("FAKE_TALLYSEAL_SCENARIO", QStringLiteral("ok"));
    const QString statePath =
        qEnvironmentVariable("FAKE_TALLYSEAL_STATE", QDir::current().filePath(QStringLiteral("tallyseal-state.ini")));
    QList<TFakeSection> state = ReadFakeState(statePath);
    const QString op = args.value(0);
    // The secrets: certificate password, then the portal user and password.
    const QString portalUser = input.value(1), portalPass = input.value(2);

    auto listSeries = [&] {
        QList<TFakeSection> shown = state;
        if (scenario == QLatin1String("baddate") && !shown.isEmpty())
            SetFakeValue(shown.first(), QStringLiteral("dataEstado"), QStringLiteral("31-02-2026"));
        WriteFakeFile(QStringLiteral("atseries.ini"), FakeIniText(shown));
    };
    auto answer = [&](const QString& aCode, const QString& aSecond) {
        if (scenario == QLatin1String("badlines"))
            WriteFakeFile(QStringLiteral("atreturn"), (aCode + "\n" + aSecond + "\nmais uma linha\n").toUtf8());
        else
            WriteFakeFile(QStringLiteral("atreturn"), (aCode + "\n" + aSecond + "\n").toUtf8());
    };

    if (op == QLatin1String("2")) {
        if (scenario == QLatin1String("badlines"))
            WriteFakeFile(QStringLiteral("atcred"), "so-uma-linha\n");
        else if (scenario != QLatin1String("nocred"))
            WriteFakeFile(QStringLiteral("atcred"), (qEnvironmentVariable("FAKE_TALLYSEAL_USER", QStringLiteral("509999990/1")) + "\n" +
                                                     qEnvironmentVariable("FAKE_TALLYSEAL_PASS", QStringLiteral("portal-secret")) + "\n")
                                                        .toUtf8());
        listSeries();
    } else if (op == QLatin1String("1") || op == QLatin1String("3") || op == QLatin1String("4")) {
        const QString serie = args.value(4);
        // The token counts of register, cancel and finish.
        const qsizetype expected = op == QLatin1String("1") ? 14 : op == QLatin1String("3") ? 11 : 12;
        if (args.size() != expected) {
            answer(QStringLiteral("4000"), QStringLiteral("Pedido inválido: %1 argumentos em vez de %2.").arg(args.size()).arg(expected));
        } else if (scenario == QLatin1String("refuse")) {
            answer(QStringLiteral("4001"), QStringLiteral("A série %1 já se encontra registada.").arg(serie));
        } else if (portalUser.isEmpty() || portalPass.isEmpty()) {
            answer(QStringLiteral("4010"), QStringLiteral("Autenticação no portal inválida."));
        } else if (op == QLatin1String("1") && std::any_of(state.cbegin(), state.cend(), [&](const TFakeSection& s) {
                       return FakeValue(s, QStringLiteral("serie")) == serie && FakeValue(s, QStringLiteral("tipoDoc")) == args.value(7);
                   })) {
            answer(QStringLiteral("4001"), QStringLiteral("A série %1 já se encontra registada.").arg(serie));
        } else if (op == QLatin1String("1")) {
            const QString code = FakeCode();
            TFakeSection s{QStringLiteral("Serie%1").arg(state.size() + 1), {}};
            SetFakeValue(s, QStringLiteral("serie"), serie);
            SetFakeValue(s, QStringLiteral("tipoSerie"), args.value(5));
            SetFakeValue(s, QStringLiteral("classeDoc"), args.value(6));
            SetFakeValue(s, QStringLiteral("tipoDoc"), args.value(7));
            SetFakeValue(s, QStringLiteral("numInicialSeq"), args.value(8));
            SetFakeValue(s, QStringLiteral("dataInicioPrevUtiliz"), args.value(9));
            SetFakeValue(s, QStringLiteral("numCertSWFatur"), args.value(10));
            SetFakeValue(s, QStringLiteral("meioProcessamento"), args.value(11));
            SetFakeValue(s, QStringLiteral("codValidacaoSerie"), code);
            SetFakeValue(s, QStringLiteral("estado"), QStringLiteral("A"));
            SetFakeValue(s, QStringLiteral("dataEstado"), QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")));
            SetFakeValue(s, QStringLiteral("nifComunicou"), portalUser.section(QLatin1Char('/'), 0, 0));
            state << s;
            answer(QStringLiteral("2001"), code);
        } else {
            // Finish (4) and cancel (3) name the series by its code.
            const QString code = args.value(7);
            TFakeSection* found = nullptr;
            for (TFakeSection& s : state)
                if (FakeValue(s, QStringLiteral("codValidacaoSerie")) == code && FakeValue(s, QStringLiteral("serie")) == serie) found = &s;
            // A series registered before this fake kept a list is known all the same.
            if (!found && !code.isEmpty()) {
                TFakeSection s{QStringLiteral("Serie%1").arg(state.size() + 1), {}};
                SetFakeValue(s, QStringLiteral("serie"), serie);
                SetFakeValue(s, QStringLiteral("classeDoc"), args.value(5));
                SetFakeValue(s, QStringLiteral("tipoDoc"), args.value(6));
                SetFakeValue(s, QStringLiteral("codValidacaoSerie"), code);
                SetFakeValue(s, QStringLiteral("estado"), QStringLiteral("A"));
                state << s;
                found = &state.last();
            }
            if (!found) {
                answer(QStringLiteral("4002"), QStringLiteral("A série %1 não existe.").arg(serie));
            } else {
                const bool finish = op == QLatin1String("4");
                SetFakeValue(*found, QStringLiteral("estado"), finish ? QStringLiteral("F") : QStringLiteral("N"));
                SetFakeValue(*found, QStringLiteral("dataEstado"), QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")));
                if (finish) {
                    SetFakeValue(*found, QStringLiteral("seqUltimoDocEmitido"), args.value(8));
                    SetFakeValue(*found, QStringLiteral("justificacao"), args.value(9));
                } else {
                    SetFakeValue(*found, QStringLiteral("motivoEstado"), args.value(8));
                }
                answer(finish ? QStringLiteral("2004") : QStringLiteral("2003"), code);
            }
        }
        listSeries();
    }
    if (!statePath.isEmpty()) {
        QFile f(statePath);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(FakeIniText(state));
    }
    return scenario == QLatin1String("exit3") ? 3 : 0;
}
