// The tool run end to end on Linux, as a new process with exact arguments
// and an exact environment: every row of the table of end-to-end cases, the
// largest texts Linux passes, PATH copied whole at every size, and status 4
// where no memory is left. PATHHAS_WRAPPER runs it under a checker, an
// emulator or a shell's builtin instead.

#include "spawn.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

using texts = std::vector<std::string>;

struct run_case {
	std::string name;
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

// Where something else starts the tool (a checker, an emulator, a shell
// that stands in for it), that one rewrites the environment it passes on,
// keeping one variable of each name, and any memory limit binds it first.
static bool wrapped()
{
	return std::getenv("PATHHAS_WRAPPER") != nullptr;
}

// The text of a quoted word of the table: bytes as they stand, but %HH.
static std::string unquoted(const std::string &word)
{
	std::string text;
	for (size_t i = 1; i + 1 < word.size(); i++) {
		if (word[i] == '%') {
			text += static_cast<char>(
				std::stoi(word.substr(i + 1, 2), nullptr, 16));
			i += 2;
		} else {
			text += word[i];
		}
	}
	return text;
}

struct shared_case {
	run_case run;
	std::set<std::string> tags;
};

// The words of a line: a quoted text, which may hold blanks, or a run of
// bytes up to a blank.
static texts words_of(const std::string &line)
{
	texts words;
	for (size_t at = 0; at < line.size();) {
		if (line[at] == ' ') {
			at++;
			continue;
		}
		size_t end = line[at] == '"' ? line.find('"', at + 1)
					     : line.find(' ', at);
		end = end == std::string::npos ? line.size()
					       : end + (line[at] == '"');
		words.push_back(line.substr(at, end - at));
		at = end;
	}
	return words;
}

// Each line of the table: status, the arguments, |, the environment, then
// tags.
static std::vector<shared_case> read_shared_cases()
{
	std::ifstream table(PATHHAS_CASES);
	if (!table)
		throw std::runtime_error("cannot read " PATHHAS_CASES);
	std::vector<shared_case> cases;
	std::string line;
	for (int number = 1; std::getline(table, line); number++) {
		const texts words = words_of(line);
		if (words.empty() || words[0][0] == '#')
			continue;
		shared_case c{{"end_to_end_cases.txt:" +
				       std::to_string(number) + ": " + line,
			       {},
			       {},
			       std::stoi(words[0])},
			      {}};
		texts *into = &c.run.args;
		for (size_t i = 1; i < words.size(); i++) {
			if (words[i] == "|")
				into = &c.run.env;
			else if (words[i][0] == '"')
				into->push_back(unquoted(words[i]));
			else
				c.tags.insert(words[i]);
		}
		cases.push_back(c);
	}
	return cases;
}

TEST(pathhas, answers_the_shared_cases)
{
	const std::set<std::string> cannot =
		wrapped() ? std::set<std::string>{"two-paths"}
			  : std::set<std::string>{};
	const std::vector<shared_case> cases = read_shared_cases();
	ASSERT_FALSE(cases.empty());
	size_t skipped = 0;
	for (const shared_case &c : cases) {
		bool can = std::none_of(
			c.tags.begin(), c.tags.end(),
			[&](const std::string &t) { return cannot.count(t); });
		if (can)
			expect_runs(c.run);
		else
			skipped++;
	}
	std::printf("%zu shared cases run, %zu skipped%s\n",
		    cases.size() - skipped, skipped,
		    wrapped() ? " (two-paths)" : "");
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
