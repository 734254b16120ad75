// The libFuzzer program of one target: VANTOR_FUZZ_ENTRY names its entry
// function (Fuzz::<Entry>).

#include "Fuzz.Targets.h"
#include "FuzzProcess.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    Fuzz::PrepareProcess(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) { return Fuzz::VANTOR_FUZZ_ENTRY(aData, aSize); }
