# Runs the check of file-local names in unity targets against a small tree
# of units and checks what it reports. Run with cmake -P.
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/Expect.cmake)

# check(<manifest> <result> <lines>): runs the check; its exit code and the
# lines it reported (one list element each).
function(check manifest result_var lines_var)
  execute_process(COMMAND ${CMAKE_COMMAND} -DUNITS=${manifest} -P ${SCRIPT}
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  # Kept whole as list elements: the messages hold a ";".
  string(REPLACE ";" "\\;" text "${out}${err}")
  string(REGEX MATCHALL "[a-z]+: \"[^\n]*" lines "${text}")
  set(${result_var} "${result}" PARENT_SCOPE)
  set(${lines_var} "${lines}" PARENT_SCOPE)
endfunction()

function(names_of file out)
  execute_process(COMMAND ${CMAKE_COMMAND} -DSHOW=${WORK}/${file} -P ${SCRIPT}
    RESULT_VARIABLE result OUTPUT_VARIABLE names ERROR_VARIABLE names)
  expect("reading ${file}" "${result}" "0")
  string(STRIP "${names}" names)
  string(REPLACE "\n" ";" names "${names}")
  set(${out} "${names}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/other")

# Two units whose helpers would meet in one batch: the same function, type
# and file-static, a helper of the same name with other parameters (it
# would become an overload), an alias naming something else, and an alias
# naming the same thing (legal twice).
file(WRITE "${WORK}/a.cpp" [=[
#include "a.h"

static int Count(const QString& aText) { return aText.size(); }

namespace {

constexpr int kLimit = 3;

struct TRow {
    int Id = 0;
};

QString frame(const char* aName) {
    return QString::fromLatin1(aName);
}

using TRows = QList<TRow>;
using TCells = QList<int>;

}  // namespace

TEST(Fixture, A) { EXPECT_EQ(frame("x"), QStringLiteral("x")); }
]=])
file(WRITE "${WORK}/b.cpp" [=[
#include "b.h"

namespace {

struct TRow {
    QString Name;
};

using TRows = QList<TRow>;
using TCells = QList<QString>;

QString frame(const std::string& aName) { return QString::fromStdString(aName); }

}

QString Exported(int aValue) { return QString::number(aValue); }

static int Count(int aValue) { return aValue; }
]=])
# A unit whose names are all its own, with what must not be taken for one:
# a comment, a raw string, a string, a named namespace, a forward
# declaration, members, statements, operators and GoogleTest's printer,
# definitions of declared functions, macros.
file(WRITE "${WORK}/c.cpp" [=[
#include "c.h"

namespace Shared {
int frame(int aValue) { return aValue; }
}  // namespace Shared

namespace {

// static int Count(int aValue);
const char* const kJson = R"(
{
static int Count = 0;
}
)";

struct TRow;

class TOther final : public QObject {
public:
    static int frame(int aValue);
};

QWidget* Build(QWidget* aParent,
               int aWidth) {
    const QString text = QStringLiteral("} namespace { static int Count;");
    if (aWidth > 0) {
        return nullptr;
    }
    return aParent;
}

std::function<int(int)> Adder(int aBy) { return [aBy](int v) { return v + aBy; }; }

const QStringList kNames = {"a", "b"};
char gBuffer[16] = {};
std::atomic<int> gCount{0};
void PrintTo(const TOther&, std::ostream*) {}
bool operator==(const TOther&, const TOther&) { return true; }

}  // namespace

void TOther::Run() { frame(1); }
TEST(Fixture, C) { EXPECT_TRUE(true); }
VANTOR_GALLERY_SHOT(QStringLiteral("x"), nullptr);
]=])
# Another target may reuse any name.
file(WRITE "${WORK}/other/d.cpp" [=[
namespace {
QString frame(const char* aName) { return QString::fromLatin1(aName); }
struct TRow {};
}  // namespace
static int Count(const QString& aText) { return 0; }
]=])

names_of(a.cpp names)
expect("names of a.cpp" "${names}" "Count;kLimit;TRow;frame;TRows=QList<TRow>;TCells=QList<int>")
names_of(b.cpp names)
expect("names of b.cpp" "${names}" "TRow;TRows=QList<TRow>;TCells=QList<QString>;frame;Count")
names_of(c.cpp names)
expect("names of c.cpp" "${names}" "kJson;TOther;Build;Adder;kNames;gBuffer;gCount")

function(write_manifest file units other_units)
  file(WRITE "${file}" "set(VANTOR_UNITY_TARGETS fixture other)
set(VANTOR_UNITY_DIR_fixture [==[${WORK}]==])
set(VANTOR_UNITY_UNITS_fixture [==[${units}]==])
set(VANTOR_UNITY_DIR_other [==[${WORK}/other]==])
set(VANTOR_UNITY_UNITS_other [==[${other_units}]==])
")
endfunction()

write_manifest("${WORK}/clash.cmake" "${WORK}/a.cpp;${WORK}/b.cpp;${WORK}/c.cpp" "${WORK}/other/d.cpp")
check("${WORK}/clash.cmake" result lines)
if(result EQUAL 0)
  message(FATAL_ERROR "the clashing units passed the check")
endif()
set(tail "give one a distinct name (units of a unity batch share one scope)")
expect("the clashes reported" "${lines}"
  "fixture: \"TRow\" is file-local in a.cpp and b.cpp\\; ${tail};fixture: \"TCells\" is file-local in a.cpp and b.cpp\\; ${tail};fixture: \"frame\" is file-local in a.cpp and b.cpp\\; ${tail};fixture: \"Count\" is file-local in a.cpp and b.cpp\\; ${tail}")

# Without b.cpp: the other names are distinct within each target.
write_manifest("${WORK}/apart.cmake" "${WORK}/a.cpp;${WORK}/c.cpp" "${WORK}/other/d.cpp")
check("${WORK}/apart.cmake" result lines)
expect("units with distinct names: exit code" "${result}" "0")
expect("units with distinct names: reports" "${lines}" "")
