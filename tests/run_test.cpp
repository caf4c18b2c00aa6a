#include "spawn.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

using texts = std::vector<std::string>;

struct run_case {
	const char *name;
	texts args, env;
	int status;
};

static void expect_runs(const run_case &c)
{
	SCOPED_TRACE(c.name);
	run_result r = run_pathhas(c.args, c.env);
	EXPECT_EQ(r.status, c.status);
	EXPECT_EQ(r.output, "");
}

TEST(pathhas, answers_by_status)
{
	const run_case cases[] = {
		{"case ignored", {"c:\\dos"}, {"PATH=C:\\DOS;C:\\UTIL"}, 0},
		{"prefix of an entry", {"C:\\DOS"}, {"PATH=C:\\DOS\\BIN"}, 0},
		{"absent", {"C:\\TOOLS"}, {"PATH=C:\\DOS;C:\\UTIL"}, 3},
		{"blank in PATH", {"C:\\DOS"}, {"PATH=C:\\ DOS;C:\\UTIL"}, 0},
		{"across a separator", {"S;C:"}, {"PATH=C:\\DOS;C:\\UTIL"}, 0},
		{"blanks only", {" \t "}, {"PATH=C:\\DOS"}, 0},
		{"blanks only, empty PATH", {" \t "}, {"PATH="}, 0},
		{"no argument", {}, {"PATH=C:\\DOS"}, 0},
		{"no argument, empty PATH", {}, {"PATH="}, 0},
		{"two arguments", {"X", "Y"}, {"PATH=C:\\DOS"}, 0},
		{"three arguments", {"X", "Y", "Z"}, {"PATH="}, 0},
		{"one byte, empty PATH", {"\x01"}, {"PATH="}, 3},
		{"trailing blanks", {"C:\\DOS  "}, {"PATH=C:\\DOS"}, 0},
		{"longer than PATH", {"C:\\DOS\\BIN"}, {"PATH=C:\\DOS"}, 3},
		{"accented case differs", {"C:\\\x82"}, {"PATH=C:\\\x90"}, 3},
		{"accented equal", {"c:\\\x82"}, {"PATH=C:\\\x82"}, 0},
		{"UTF-8 letters",
		 {"/\xc3\xa9t\xc3\xa9"},
		 {"PATH=/\xc3\x89T\xc3\x89"},
		 3},
		{"CR LF kept", {"\r\nB"}, {"PATH=A\r\nB"}, 0},
		{"CR LF not blanks", {"AB"}, {"PATH=A\r\nB"}, 3},
		{"unix paths",
		 {"/usr/bin"},
		 {"PATH=/usr/local/bin:/usr/bin2"},
		 0},
	};
	for (const auto &c : cases)
		expect_runs(c);
}

TEST(pathhas, reads_only_the_variable_named_exactly_PATH)
{
	const run_case cases[] = {
		{"after others",
		 {"/A"},
		 {"PATHX=/B", "XPATH=/B", "PATH=/A"},
		 0},
		{"lower case is another name",
		 {"/A"},
		 {"path=/A", "Path=/A"},
		 3},
		{"name without value", {"/A"}, {"PATH", "PATHS=/A"}, 3},
	};
	for (const auto &c : cases)
		expect_runs(c);
}

// Where something else starts the tool (a checker, an emulator, a shell
// that stands in for it), that one rewrites the environment it passes on,
// keeping one variable of each name, and any memory limit binds it first.
static bool wrapped()
{
	return std::getenv("PATHHAS_WRAPPER") != nullptr;
}

TEST(pathhas, takes_the_first_of_two_PATHs)
{
	if (wrapped())
		GTEST_SKIP() << "the wrapper keeps one PATH of the two";
	const run_case cases[] = {
		{"first of two", {"/A"}, {"PATH=/A", "PATH=/B"}, 0},
		{"second of two", {"/B"}, {"PATH=/A", "PATH=/B"}, 3},
		{"empty value, empty search", {"\t"}, {"PATH=", "PATH=/A"}, 0},
		{"empty value, then a value", {"/A"}, {"PATH=", "PATH=/A"}, 3},
	};
	for (const auto &c : cases)
		expect_runs(c);
}

TEST(pathhas, without_PATH_finds_nothing)
{
	for (const texts &env : {texts{}, texts{"path=/A", "PATH", "HOME=/"}})
		for (const texts &args :
		     {texts{}, texts{"/A"}, texts{""}, texts{"/A", "/B"}})
			expect_runs({"no PATH", args, env, 3});
}

// The largest single argument and variable Linux passes: 128 KiB less the
// terminator, so the tool must not go quadratic or copy into fixed buffers.
TEST(pathhas, handles_the_largest_texts_linux_passes)
{
	const size_t most = 128 * 1024 - 1;
	const std::string path_a = std::string(most - 5, 'a');
	// Normalises to A...AB, a near miss at every position of A...A.
	std::string near_miss;
	while (near_miss.size() < most - 2)
		near_miss += "a ";
	near_miss += "b";
	const std::string tail = std::string(most - 6, ' ') + "aab";
	const run_case cases[] = {
		{"near miss", {near_miss}, {"PATH=" + path_a}, 3},
		{"match at the end",
		 {tail},
		 {"PATH=" + path_a.substr(1) + "b"},
		 0},
		{"whole value", {path_a}, {"PATH=" + path_a}, 0},
	};
	for (const auto &c : cases)
		expect_runs(c);
}

// A PATH value whose last bytes decide, at lengths either side of where
// the copy moves from a buffer of its own to fresh pages and beyond.
TEST(pathhas, copies_PATH_whole_at_every_size)
{
	for (size_t length :
	     {2, 2046, 2047, 2048, 2049, 4095, 4096, 4097, 9000}) {
		SCOPED_TRACE(length);
		const std::string path =
			"PATH=" + std::string(length - 1, 'a') + "b";
		expect_runs({"last byte", {"AB"}, {path}, 0});
		expect_runs({"past the end", {"BA"}, {path}, 3});
	}
}

// Under a limit on its data memory that leaves room for a short PATH, the
// copy of a long one cannot be made: status 4, never a crash and never an
// answer. The limit is found from the binary itself: the least, to a page,
// under which it still answers with a short PATH.
TEST(pathhas, reports_a_failed_copy_with_status_4)
{
#ifdef PATHHAS_SANITIZED
	GTEST_SKIP() << "the address checker's shadow memory is data too, "
			"more than any limit leaves";
#endif
	if (wrapped())
		GTEST_SKIP()
			<< "the limit would bind the wrapper, not the tool";
	const texts short_path = {"PATH=A"};
	const texts long_path = {"PATH=" + std::string(100000, 'A')};
	auto answers = [&](rlim_t limit) {
		return run_pathhas({"A"}, short_path, limit).status == 0;
	};
	const rlim_t page = 4096;
	rlim_t low = page, high = 4096 * page;
	ASSERT_TRUE(answers(high));
	while (high - low > page) {
		const rlim_t mid = (low + high) / 2 / page * page;
		(answers(mid) ? high : low) = mid;
	}
	const run_result r = run_pathhas({"A"}, long_path, high);
	EXPECT_EQ(r.status, 4) << "under a limit of " << high << " bytes";
	EXPECT_EQ(r.output, "");
	EXPECT_EQ(run_pathhas({"A"}, long_path).status, 0);
}
