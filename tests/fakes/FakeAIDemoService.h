#pragma once
// For one test: the AI service as the demo has it, a loopback fake answering
// like the demo's stand-in, the deployment's AIChatCompletionsUrl on it and
// the AI switched on; the previous deployment and setting afterwards.
// Header only: it uses the test support library each test program links.

#include "FakeAIChatServer.h"
#include "Sys.VarSettingsVantor.h"
#include "TestSupport.h"

#include <memory>

class FakeAIDemoService {
public:
    FakeAIDemoService() {
        FStarted = FChat.Start();
        FChat.AnswerLikeTheStandIn();
        FScope = std::make_unique<TestSupport::TDeploymentScope>(
            QList<QPair<QByteArray, QByteArray>>{{"AIChatCompletionsUrl", FChat.Url().toUtf8()}});
        FEnableAI = TSysVarSettingsVantor::GetInstance().EnableAI();
        TSysVarSettingsVantor::GetInstance().SetEnableAI(true);
    }
    ~FakeAIDemoService() {
        TSysVarSettingsVantor::GetInstance().SetEnableAI(FEnableAI);
        FScope.reset();
        FChat.Stop();
    }
    FakeAIDemoService(const FakeAIDemoService&) = delete;
    FakeAIDemoService& operator=(const FakeAIDemoService&) = delete;

    bool Started() const { return FStarted; }
    FakeAIChatServer& Chat() { return FChat; }

private:
    FakeAIChatServer FChat;
    bool FStarted = false;
    bool FEnableAI = false;
    std::unique_ptr<TestSupport::TDeploymentScope> FScope;
};
