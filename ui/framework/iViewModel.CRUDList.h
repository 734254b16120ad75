#pragma once
// Marker of the view models of list windows; it has no operation of its own.

class iViewModelCL {
public:
    virtual ~iViewModelCL() = default;
};
