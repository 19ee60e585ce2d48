// Typed input from the key-state array: characters and digits, once per key press.
#ifndef FRAMEWORK_TEXT_TYPED_KEYS_H
#define FRAMEWORK_TEXT_TYPED_KEYS_H

char readTypedChar();  // The character of a key that just went down (shift applied), or 0
int readTypedDigit();  // 0-9 for a digit, 10 for a point, 11 for a minus, -1 for nothing

#endif
