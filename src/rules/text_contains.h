#ifndef TEXT_CONTAINS_H
#define TEXT_CONTAINS_H

// Whether sought occurs in text as an unbroken run of equal bytes. The empty
// text occurs in every text. Linear time, constant space.
bool text_contains(const char *text, const char *sought);

#endif
