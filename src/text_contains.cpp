#include "text_contains.h"

#include <stddef.h>

// Two-Way string matching (Crochemore and Perrin, 1991). Freestanding: the
// DOS build has no library to call.

static size_t length(const unsigned char *s)
{
	size_t n = 0;
	while (s[n] != 0)
		n++;
	return n;
}

// Start of the maximal suffix of x[0..m) in byte order, or in the reverse
// order, and the period of that suffix.
static size_t max_suffix(const unsigned char *x, size_t m, bool reverse,
			 size_t *period)
{
	size_t start = 0; // the best suffix so far
	size_t j = 0;     // the suffix it is compared with, at offset k
	size_t k = 1;
	size_t p = 1;

	while (j + k < m) {
		unsigned char a = x[j + k];
		unsigned char b = x[start + k - 1];
		if (reverse ? a > b : a < b) {
			// x[j+1..] is smaller: skip past it; the period grows
			j += k;
			k = 1;
			p = j + 1 - start;
		} else if (a == b) {
			// still equal: go on, a period at a time
			if (k == p) {
				j += p;
				k = 1;
			} else {
				k++;
			}
		} else {
			// x[j+1..] is larger: it becomes the best suffix
			start = j + 1;
			j = start;
			k = 1;
			p = 1;
		}
	}
	*period = p;
	return start;
}

static bool equal(const unsigned char *a, const unsigned char *b, size_t n)
{
	for (size_t i = 0; i < n; i++)
		if (a[i] != b[i])
			return false;
	return true;
}

bool text_contains(const char *text, const char *sought)
{
	const unsigned char *y = reinterpret_cast<const unsigned char *>(text);
	const unsigned char *x =
		reinterpret_cast<const unsigned char *>(sought);
	size_t m = length(x);
	size_t n = length(y);

	if (m == 0)
		return true;
	if (n < m)
		return false;

	// Critical factorisation x = x[0..crit) x[crit..m): the later of the
	// two maximal suffixes, with its period.
	size_t per1, per2;
	size_t crit1 = max_suffix(x, m, false, &per1);
	size_t crit2 = max_suffix(x, m, true, &per2);
	size_t crit = crit1 > crit2 ? crit1 : crit2;
	size_t per = crit1 > crit2 ? per1 : per2;

	// A periodic text lets a shift by the period keep what matched; any
	// other may be shifted past its longer half.
	// per <= m - crit, so the comparison stays within x.
	bool periodic = equal(x, x + per, crit);
	if (!periodic)
		per = (crit > m - crit ? crit : m - crit) + 1;

	size_t mem = 0; // bytes at the front known to match after a shift
	for (size_t j = 0; j <= n - m;) {
		// Right half, left to right.
		size_t i = crit > mem ? crit : mem;
		while (i < m && x[i] == y[j + i])
			i++;
		if (i < m) {
			j += i - crit + 1;
			mem = 0;
			continue;
		}
		// Left half, right to left.
		i = crit;
		while (i > mem && x[i - 1] == y[j + i - 1])
			i--;
		if (i <= mem)
			return true;
		j += per;
		if (periodic)
			mem = m - per;
	}
	return false;
}
