# Runs the check of answers kept from temporary data clients against a small
# tree and checks what it reports. Run with cmake -P.
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/Expect.cmake)

# check(<result> <calls>): runs the check over WORK; its exit code and the
# Class::Op of every call it reported, in order.
function(check result_var calls_var)
  execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${WORK} -P ${SCRIPT}
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(REGEX MATCHALL "TDBClient[A-Za-z]+::[A-Za-z]+ on a temporary client" lines "${out}${err}")
  list(TRANSFORM lines REPLACE " on a temporary client" "")
  set(${result_var} "${result}" PARENT_SCOPE)
  set(${calls_var} "${lines}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/dataclient" "${WORK}/ui")

# Two clients: operations whose answer the client keeps (an object, a list of
# its objects), and ones that hand it over or answer a value; a third client
# derives from the first.
file(WRITE "${WORK}/dataclient/DB.Client.PayMech.h" [=[
class TDBClientPayMech : public TDBClientT<TDBClientPayMech> {
public:
    static const TDBClientClass& ClientClass();
    TPayMech* Get(qint32 Id);
    std::unique_ptr<TDBList<TPayMech>> GetEnabledForPOS();
    TDBOwnedList<TPayMech> GetOwned();
    std::unique_ptr<TSysResponseTest> Delete(const TPayMech* DBObject);
    double GetTotal(qint32 Id);
};
class TDBClientPayMechPOS : public TDBClientPayMech {
public:
    TDBOwned<TPayMech> GetHeld(qint32 Id);
};
]=])

# The kept forms, one per line of the report, in the order written.
file(WRITE "${WORK}/ui/Kept.cpp" [=[
void Kept() {
    const auto list = TDBClientPayMech().GetEnabledForPOS();
    TPayMech* m = TDBClientPayMech{}.Get(1);
    m = TDBClientPayMech(connection).Get(2);
    Tasks().Run([] { return TDBClientPayMechPOS().GetEnabledForPOS(); });
    for (const TPayMech* p : *TDBClientPayMech().GetEnabledForPOS()) Use(p);
    auto* either = flag ? TDBClientPayMech().Get(3)
                        : TDBClientPayMech().Get(4);
    auto split =
        TDBClientPayMech()
            .GetEnabledForPOS();
}
]=])

# Forms that do not keep the answer past the statement, or whose answer is
# the caller's: none is reported.
file(WRITE "${WORK}/ui/Fine.cpp" [=[
void Fine() {
    TDBClientPayMech client;
    const auto list = client.GetEnabledForPOS();
    const auto owned = TDBClientPayMech().GetOwned();
    auto held = TDBClientPayMechPOS().GetHeld(1);
    const auto r = TDBClientPayMech().Delete(m);
    const double t = TDBClientPayMech().GetTotal(1);
    Copy(TDBClientPayMech().GetEnabledForPOS());
    EXPECT_EQ(TDBClientPayMech().Get(5), nullptr);
    if (TDBClientPayMech().Get(6) == nullptr) return;
    [] { TDBClientPayMech().GetEnabledForPOS(); };
    switch (k) {
    case 1: TDBClientPayMech().Get(7); break;
    }
    // const auto old = TDBClientPayMech().GetEnabledForPOS();
    TDBClientOther().Get(8);
}
]=])

check(result calls)
expect("the kept forms fail the check" "${result}" "1")
expect("the kept forms, in order" "${calls}"
  "TDBClientPayMech::GetEnabledForPOS;TDBClientPayMech::Get;TDBClientPayMech::Get;TDBClientPayMechPOS::GetEnabledForPOS;TDBClientPayMech::GetEnabledForPOS;TDBClientPayMech::Get;TDBClientPayMech::Get;TDBClientPayMech::GetEnabledForPOS")

# Without them the tree passes, and a build folder is not read.
file(MAKE_DIRECTORY "${WORK}/build-test")
file(RENAME "${WORK}/ui/Kept.cpp" "${WORK}/build-test/Kept.cpp")
check(result calls)
expect("the fine forms pass" "${result}" "0")
expect("nothing reported" "${calls}" "")
