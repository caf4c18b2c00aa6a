// run_cases.exe: a test driver, never packaged. It starts a program by
// CreateProcessW once a case, with an exact command line and an exact
// environment block, which no batch file can write: an empty Path, names in
// any case, duplicates, text outside the BMP, lone surrogates.
//
// usage: run_cases CASES.DAT RESULTS.TXT
//
// CASES.DAT holds one record a case, three texts in UTF-16, each after its
// length in bytes as a 32-bit word: the program, the command line and the
// environment block, its closing empty string included. RESULTS.TXT gets a line
// a case: its number and the status, or 20 where the program could not be
// started.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <windows.h>

static const int cannot_start = 20;

// A text of the record, zero-terminated; nullptr at the end of the file.
static wchar_t *read_text(FILE *in)
{
	unsigned char size[4];
	if (fread(size, 1, 4, in) != 4)
		return nullptr;
	const size_t n = size[0] | size[1] << 8 | size[2] << 16 |
			 static_cast<size_t>(size[3]) << 24;
	wchar_t *text = static_cast<wchar_t *>(calloc(n / 2 + 1, 2));
	if (text == nullptr || fread(text, 1, n, in) != n)
		exit(11);
	return text;
}

static int run(wchar_t *program, wchar_t *command_line, wchar_t *environment)
{
	STARTUPINFOW start;
	memset(&start, 0, sizeof start);
	start.cb = sizeof start;
	PROCESS_INFORMATION process;
	// wine on a busy machine now and then fails to start a program at all:
	// the start is tried again, as it is no answer of the program's.
	for (int tries = 3;
	     !CreateProcessW(program, command_line, nullptr, nullptr, FALSE,
			     CREATE_UNICODE_ENVIRONMENT, environment, nullptr,
			     &start, &process);
	     tries--) {
		if (tries == 1)
			return cannot_start;
		Sleep(100);
	}
	WaitForSingleObject(process.hProcess, INFINITE);
	DWORD status = cannot_start;
	GetExitCodeProcess(process.hProcess, &status);
	CloseHandle(process.hProcess);
	CloseHandle(process.hThread);
	return static_cast<int>(status);
}

// cppcheck-suppress constParameter ; main's own type
int main(int argc, char *argv[])
{
	if (argc != 3)
		return 10;
	FILE *in = fopen(argv[1], "rb");
	FILE *out = fopen(argv[2], "wb");
	if (in == nullptr || out == nullptr)
		return 11;
	for (int n = 0;; n++) {
		wchar_t *program = read_text(in);
		if (program == nullptr)
			break;
		wchar_t *command_line = read_text(in);
		wchar_t *environment = read_text(in);
		fprintf(out, "%d %d\r\n", n,
			run(program, command_line, environment));
		free(program);
		free(command_line);
		free(environment);
	}
	fclose(in);
	fclose(out);
	return 0;
}
