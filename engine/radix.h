#pragma once

#include "text.h"

namespace kavelo {

// Rewrites the number in `text` (digits of radix `from`) in radix `to`.
// When both radices lie in 2 .. 36 the caller's text is first normalised in
// place (full-width ASCII to half-width, a-z to A-Z). Bad input gives an
// error text in place of the result; nothing is shown.
Text convert_radix(Text& text, int from, int to);

// The Chinese numeral of a radix 2 .. 36 as used in the error text (GBK).
Text radix_numeral(int radix);

}  // namespace kavelo
