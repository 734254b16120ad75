#pragma once
// Shared by the products tests: an observer that counts what it is told.

#include "iView.Refresh.h"

#include <vector>

class TProductsStateLog : public iObserver {
public:
    void Update(TStateObj aStateObj) override { States.push_back(aStateObj); }
    int Modified() const {
        int n = 0;
        for (TStateObj s : States) n += s == TStateObj::Modified;
        return n;
    }
    void Clear() { States.clear(); }
    std::vector<TStateObj> States;
};
