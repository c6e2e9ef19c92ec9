// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/practice_entry.h"

#include <cstdint>
#include <string>

#include "model/typed_text.h"

namespace {

// --- Characters ----------------------------------------------------------------

// The code points of typed text, a replacement character for each byte that
// begins no well-formed sequence.
std::u32string decodeUtf8(std::string_view text)
{
    // One code point is pushed per typed character, so an index into the result is the character
    // position that EntryProblem reports.
    std::u32string points;
    for (const TypedCharacter &character : typedCharacters(text))
        points.push_back(character.code);
    return points;
}

// Accepts Latin a, Greek alpha and Cyrillic а, in both cases, since they look alike and may come
// from different keyboards.
bool isAlpha(char32_t c)
{
    return c == U'a' || c == U'A' || c == 0x03B1 || c == 0x0391 || c == 0x0430 || c == 0x0410;
}

bool isX(char32_t c)
{
    return c == U'x' || c == U'X' || c == 0x0445 || c == 0x0425;
}

// 0x2212 is the typographic minus sign. A sign before the first term is not skipped: term()
// reports it as MissingTerm.
bool isPlus(char32_t c)
{
    return c == U'+' || c == U'-' || c == 0x2212;
}

bool isTimes(char32_t c)
{
    return c == U'*' || c == 0x00B7 || c == 0x22C5 || c == 0x00D7;
}

// Changes ASCII capitals only; Greek and Cyrillic letters come back as they are, which keeps them
// from starting the spelled-out word alpha.
char32_t lowerAscii(char32_t c)
{
    return c >= U'A' && c <= U'Z' ? c - U'A' + U'a' : c;
}

// --- Tokens --------------------------------------------------------------------

struct Token
{
    enum class Kind { Alpha, X, Caret, Plus, Times, Open, Close, Digits, Superscript, Other, End };
    Kind kind = Kind::End;
    int position = 0; // of its first character
    std::string digits; // Digits: as typed; Superscript: their values as '0'..'9'
};

// Turns the characters into tokens and ends the list with an End token. The readers never step
// past End, so they can look at the current token without a bounds check.
std::vector<Token> tokenize(const std::u32string &points)
{
    std::vector<Token> tokens;
    std::size_t i = 0;
    // Gives 0 past the end, which matches no letter, so the look-ahead for "alpha" needs no length
    // test.
    const auto at = [&points](std::size_t j) {
        return j < points.size() ? points[j] : char32_t{ 0 };
    };
    while (i < points.size()) {
        const char32_t c = points[i];
        const int position = static_cast<int>(i);
        if (isTypedSpace(c)) {
            ++i;
            continue;
        }
        Token token;
        token.position = position;
        if (c >= U'0' && c <= U'9') {
            // The run swallows the spaces between and after its digits, so "1 0 1" becomes the
            // single token 101. The position stays that of the first digit.
            token.kind = Token::Kind::Digits;
            // Spaces may stand between the digits of a binary form.
            while (i < points.size()
                   && ((points[i] >= U'0' && points[i] <= U'9') || isTypedSpace(points[i]))) {
                if (!isTypedSpace(points[i]))
                    token.digits += static_cast<char>(points[i]);
                ++i;
            }
            tokens.push_back(token);
            continue;
        }
        if (superscriptDigit(c) >= 0) {
            // Stored as ordinary digits so that number() reads α⁵ and α^5 alike. Unlike plain
            // digits, a space ends this run.
            token.kind = Token::Kind::Superscript;
            while (i < points.size() && superscriptDigit(points[i]) >= 0)
                token.digits += static_cast<char>('0' + superscriptDigit(points[i++]));
            tokens.push_back(token);
            continue;
        }
        ++i;
        if (isAlpha(c)) {
            token.kind = Token::Kind::Alpha;
            // Here i is already past the first letter, so the four characters after it are
            // compared with "lpha". They are consumed only when the first letter is a Latin a or
            // A; otherwise the token is that one letter.
            static constexpr char32_t kRest[] = { U'l', U'p', U'h', U'a' };
            bool word = true;
            for (std::size_t j = 0; j < 4; ++j)
                word = word && lowerAscii(at(i + j)) == kRest[j];
            if (word && lowerAscii(c) == U'a')
                i += 4;
        } else if (isX(c)) {
            token.kind = Token::Kind::X;
        } else if (c == U'^') {
            token.kind = Token::Kind::Caret;
        } else if (isPlus(c)) {
            token.kind = Token::Kind::Plus;
        } else if (isTimes(c)) {
            token.kind = Token::Kind::Times;
        } else if (c == U'(') {
            token.kind = Token::Kind::Open;
        } else if (c == U')') {
            token.kind = Token::Kind::Close;
        } else {
            // Kept as a token rather than refused here, so that the parser reports problems in
            // reading order, with this character's position.
            token.kind = Token::Kind::Other;
        }
        tokens.push_back(token);
    }
    // Its position is one past the last character, which is where a term or exponent missing at
    // the end of the text is reported.
    Token end;
    end.kind = Token::Kind::End;
    end.position = static_cast<int>(points.size());
    tokens.push_back(end);
    return tokens;
}

// --- Expressions over the field --------------------------------------------------

struct Failure
{
    EntryProblem problem;
};

// A term of a polynomial: coefficient times x^power.
struct Term
{
    // 1 is the neutral start of the product, so a bare x^2 ends up with coefficient 1.
    GfElement coefficient = 1;
    int power = 0;
};

// Recursive descent over the tokens: terms() reads a sum, term() a product and factor() a single
// factor, which goes back through elementSum() for parentheses. The first problem stops the loops,
// and what is returned after it is only a filler, so callers must test problem() before using a
// value. The field is held by reference and must outlive the parser.
class Parser
{
public:
    Parser(std::vector<Token> tokens, const GaloisField &field, bool xIsVariable)
        : m_tokens(std::move(tokens)), m_field(field), m_xIsVariable(xIsVariable)
    {
    }

    // The reading methods stop without a problem at a token that cannot continue the sum. In "a)"
    // they stop at the parenthesis, so the caller must test this to refuse what is left over.
    bool atEnd() const { return peek().kind == Token::Kind::End; }
    // The reference stays valid when m_next moves on, because the token list does not change after
    // construction; exponent() relies on this.
    const Token &peek() const { return m_tokens[m_next]; }
    const std::optional<EntryProblem> &problem() const { return m_problem; }

    void fail(EntryError error, int position)
    {
        // Only the first problem is kept, so a later one met while unwinding cannot replace the
        // place where reading really failed.
        if (!m_problem)
            m_problem = EntryProblem{ error, position, 0 };
    }

    // element sum: term (+ term)*, x standing for α.
    GfElement elementSum(int depth)
    {
        // Field addition is XOR, so a + a gives 0. Only coefficients are summed and powers of x
        // are ignored, so this must run with m_xIsVariable false, as both callers see to.
        GfElement sum = 0;
        for (const Term &term : terms(depth)) {
            if (m_problem)
                return 0;
            sum ^= term.coefficient;
        }
        return sum;
    }

    // term (+ term)*.
    std::vector<Term> terms(int depth)
    {
        std::vector<Term> result;
        while (!m_problem) {
            result.push_back(term(depth));
            if (peek().kind != Token::Kind::Plus)
                break;
            // After a plus the loop must read another term, so "a+" fails in term() with
            // MissingTerm at the end of the text.
            ++m_next;
        }
        return result;
    }

private:
    // factor (*? factor)*: a product; in a polynomial the x-powers add up apart.
    Term term(int depth)
    {
        Term result;
        bool any = false;
        while (!m_problem) {
            const Token &token = peek();
            // A times sign counts only after a factor, so "*a" is an unexpected character. One
            // followed by no factor, as in "a*+1", is a MissingTerm at the token after it.
            if (token.kind == Token::Kind::Times && any) {
                ++m_next;
                if (!startsFactor(peek().kind)) {
                    fail(EntryError::MissingTerm, peek().position);
                    break;
                }
                continue;
            }
            if (!startsFactor(token.kind))
                break;
            factor(result, depth);
            any = true;
        }
        // Nothing was read. A plus, a closing parenthesis or the end means a term was left out, as
        // in "()"; another token, such as a lone ^, is out of place itself.
        if (!any && !m_problem) {
            const Token &token = peek();
            if (token.kind == Token::Kind::Plus || token.kind == Token::Kind::End
                || token.kind == Token::Kind::Close)
                fail(EntryError::MissingTerm, token.position);
            else
                unexpected(token);
        }
        return result;
    }

    // Caret and superscript are left out because they have meaning only after α or x. In "101^2"
    // the caret therefore ends the term and is reported as unexpected.
    static bool startsFactor(Token::Kind kind)
    {
        return kind == Token::Kind::Alpha || kind == Token::Kind::X || kind == Token::Kind::Digits
                || kind == Token::Kind::Open;
    }

    void unexpected(const Token &token) { fail(EntryError::UnexpectedCharacter, token.position); }

    // An exponent after α or x: ^ and digits, superscript digits, or plain
    // digits right after the letter; 1 when none follows.
    int exponent()
    {
        const Token &token = peek();
        if (token.kind == Token::Kind::Caret) {
            ++m_next;
            const Token &digits = peek();
            if (digits.kind != Token::Kind::Digits && digits.kind != Token::Kind::Superscript) {
                fail(EntryError::MissingExponent, digits.position);
                return 0;
            }
            ++m_next;
            return number(digits);
        }
        // Digits after a letter are taken as its exponent, never as a factor: "x101" is x to the
        // power 101, while "101x" is the product.
        if (token.kind == Token::Kind::Superscript || token.kind == Token::Kind::Digits) {
            ++m_next;
            return number(token);
        }
        return 1;
    }

    int number(const Token &token)
    {
        long long value = 0;
        for (char d : token.digits) {
            value = value * 10 + (d - '0');
            // Tested after each digit, so value never grows beyond 99999 however long the digit
            // run is, and the cast to int below cannot lose anything.
            if (value > kMaxEntryNumber) {
                fail(EntryError::NumberTooLarge, token.position);
                return 0;
            }
        }
        return static_cast<int>(value);
    }

    // Reads digits as a binary form, highest power first: 101 goes through 1 and 2 to 5. Leading
    // zeros do not count towards the degree, so with m = 4 "00101" is accepted and "10011" is
    // refused. A text of zeros only gives 0.
    GfElement binaryForm(const Token &token)
    {
        std::size_t first = token.digits.find_first_not_of('0');
        if (first == std::string::npos)
            first = token.digits.size();
        for (char d : token.digits)
            if (d != '0' && d != '1') {
                fail(EntryError::NotBinaryDigit, token.position);
                return 0;
            }
        if (static_cast<int>(token.digits.size() - first) > m_field.degree()) {
            fail(EntryError::DegreeTooHigh, token.position);
            return 0;
        }
        GfElement element = 0;
        for (std::size_t i = first; i < token.digits.size(); ++i)
            element = (element << 1) | (token.digits[i] - '0');
        return element;
    }

    // Reads one factor and multiplies it into the term. The caller must have checked
    // startsFactor(), as the token is consumed before its kind is looked at.
    void factor(Term &term, int depth)
    {
        const Token token = peek();
        ++m_next;
        switch (token.kind) {
        case Token::Kind::Alpha:
            term.coefficient = m_field.multiply(term.coefficient, m_field.alphaPower(exponent()));
            return;
        case Token::Kind::X: {
            const int power = exponent();
            if (m_problem)
                return;
            if (m_xIsVariable) {
                // Powers add up over the product, so "x x^2" has power 3. The sum is limited as
                // well as the single exponent, which keeps the polynomial built from it to at most
                // 10000 coefficients.
                term.power += power;
                if (term.power > kMaxEntryNumber)
                    fail(EntryError::NumberTooLarge, token.position);
                return;
            }
            // An x standing for α belongs to the polynomial form of an element, which has powers
            // below m only. With m = 4, x^4 is refused here while α^4 is accepted above.
            if (power >= m_field.degree()) {
                fail(EntryError::DegreeTooHigh, token.position);
                return;
            }
            term.coefficient = m_field.multiply(term.coefficient, m_field.alphaPower(power));
            return;
        }
        case Token::Kind::Digits:
            term.coefficient = m_field.multiply(term.coefficient, binaryForm(token));
            return;
        case Token::Kind::Open: {
            // Inside parentheses, x is α: they hold a coefficient.
            if (depth > 32) {
                fail(EntryError::UnexpectedCharacter, token.position);
                return;
            }
            // The old meaning is restored rather than set to true: in "((x)+1)x" the inner pair
            // must leave x as α for the outer pair, and only the last x is the variable.
            const bool wasVariable = m_xIsVariable;
            m_xIsVariable = false;
            const GfElement inner = elementSum(depth + 1);
            m_xIsVariable = wasVariable;
            if (m_problem)
                return;
            if (peek().kind != Token::Kind::Close) {
                // When the text ends, the problem points at the opening parenthesis that lacks its
                // partner; otherwise it points at the token standing where the closing one should
                // be.
                fail(peek().kind == Token::Kind::End ? EntryError::UnclosedParenthesis
                                                     : EntryError::UnexpectedCharacter,
                     peek().kind == Token::Kind::End ? token.position : peek().position);
                return;
            }
            ++m_next;
            term.coefficient = m_field.multiply(term.coefficient, inner);
            return;
        }
        default:
            unexpected(token);
        }
    }

    std::vector<Token> m_tokens;
    std::size_t m_next = 0;
    const GaloisField &m_field;
    // True: x adds to the term's power. False: x stands for α and goes into the coefficient.
    bool m_xIsVariable;
    std::optional<EntryProblem> m_problem;
};

template<typename T>
Entry<T> failed(EntryError error, int position, int expected = 0)
{
    Entry<T> entry;
    entry.problem = EntryProblem{ error, position, expected };
    return entry;
}

// The problem keeps its default, whose error is Empty, so callers must ask ok() before they look
// at it.
template<typename T>
Entry<T> succeeded(T value)
{
    Entry<T> entry;
    entry.value = std::move(value);
    return entry;
}

bool blank(const std::u32string &points)
{
    for (char32_t c : points)
        if (!isTypedSpace(c))
            return false;
    return true;
}

} // namespace

Entry<GfElement> parseFieldElement(std::string_view text, const GaloisField &field)
{
    const std::u32string points = decodeUtf8(text);
    // Tested before parsing, since the parser would report a text without terms as MissingTerm
    // instead of Empty.
    if (blank(points))
        return failed<GfElement>(EntryError::Empty, static_cast<int>(points.size()));
    Parser parser(tokenize(points), field, false);
    const GfElement value = parser.elementSum(0);
    if (!parser.problem() && !parser.atEnd())
        parser.fail(EntryError::UnexpectedCharacter, parser.peek().position);
    if (parser.problem())
        return failed<GfElement>(parser.problem()->error, parser.problem()->position);
    return succeeded(value);
}

Entry<GfPolynomial> parseFieldPolynomial(std::string_view text, const GaloisField &field)
{
    const std::u32string points = decodeUtf8(text);
    if (blank(points))
        return failed<GfPolynomial>(EntryError::Empty, static_cast<int>(points.size()));
    Parser parser(tokenize(points), field, true);
    const std::vector<Term> terms = parser.terms(0);
    if (!parser.problem() && !parser.atEnd())
        parser.fail(EntryError::UnexpectedCharacter, parser.peek().position);
    if (parser.problem())
        return failed<GfPolynomial>(parser.problem()->error, parser.problem()->position);
    GfPolynomial polynomial;
    for (const Term &term : terms) {
        // Terms may come in any order, so the vector grows on demand and the gaps are filled with
        // 0.
        if (static_cast<int>(polynomial.size()) <= term.power)
            polynomial.resize(term.power + 1, 0);
        polynomial[term.power] ^= term.coefficient;
    }
    // Terms can cancel or be 0: "1 + x + x" gives 1, 0 and is cut to 1. Without this, equal
    // polynomials could differ in size. The zero polynomial becomes an empty vector.
    while (!polynomial.empty() && polynomial.back() == 0)
        polynomial.pop_back();
    return succeeded(std::move(polynomial));
}

Entry<BitString> parseBinaryWord(std::string_view text, int length)
{
    const std::u32string points = decodeUtf8(text);
    BitString word;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const char32_t c = points[i];
        if (isTypedSpace(c))
            continue;
        if (c == U'0' || c == U'1')
            word += static_cast<char>(c);
        else if (c >= U'2' && c <= U'9')
            return failed<BitString>(EntryError::NotBinaryDigit, static_cast<int>(i));
        else
            return failed<BitString>(EntryError::UnexpectedCharacter, static_cast<int>(i));
    }
    const int end = static_cast<int>(points.size());
    if (word.empty())
        return failed<BitString>(EntryError::Empty, end);
    // The length is compared only after all characters have been read, so a wrong character is
    // reported ahead of a wrong length.
    if (length >= 0 && static_cast<int>(word.size()) != length)
        return failed<BitString>(EntryError::WrongLength, end, length);
    return succeeded(std::move(word));
}

Entry<int> parseInteger(std::string_view text, int min, int max)
{
    const std::u32string points = decodeUtf8(text);
    const int end = static_cast<int>(points.size());
    bool negative = false;
    bool sign = false;
    bool digits = false;
    std::int64_t value = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const char32_t c = points[i];
        if (isTypedSpace(c))
            continue;
        // One sign is allowed, and only before the first digit: "- 5" is read as -5, while "5-3"
        // and "--5" fail at the character that does not fit.
        if (!sign && !digits && (c == U'+' || c == U'-' || c == 0x2212)) {
            sign = true;
            negative = c != U'+';
            continue;
        }
        if (c < U'0' || c > U'9')
            return failed<int>(EntryError::UnexpectedCharacter, static_cast<int>(i));
        digits = true;
        value = value * 10 + (c - U'0');
        // Checking after each digit keeps value far inside 64 bits for input of any length, and
        // lets the result fit an int at the end.
        if (value > 1000000000)
            return failed<int>(EntryError::NumberTooLarge, static_cast<int>(i));
    }
    // A sign alone lacks its number, which is told apart from a text with nothing in it.
    if (!digits)
        return failed<int>(sign ? EntryError::MissingTerm : EntryError::Empty, end);
    const std::int64_t signedValue = negative ? -value : value;
    if (signedValue < min || signedValue > max)
        return failed<int>(EntryError::OutOfRange, end);
    return succeeded(static_cast<int>(signedValue));
}

Entry<int> parseErrorPosition(std::string_view text, int n)
{
    const std::u32string points = decodeUtf8(text);
    const int end = static_cast<int>(points.size());
    if (blank(points))
        return failed<int>(EntryError::Empty, end);
    const std::vector<Token> tokens = tokenize(points);
    const auto number = [](const Token &token) -> std::optional<int> {
        // The length test comes first, so stoi sees at most four digits and cannot throw for a
        // number out of range.
        if (token.digits.size() > 4 || std::stoi(token.digits) > kMaxEntryNumber)
            return std::nullopt;
        return std::stoi(token.digits);
    };
    std::size_t i = 0;
    const bool power = tokens[i].kind == Token::Kind::X;
    // The exponent of a bare x, kept when no digits follow it.
    int value = 1;
    if (power) {
        ++i;
        if (tokens[i].kind == Token::Kind::Caret) {
            ++i;
            if (tokens[i].kind != Token::Kind::Digits)
                return failed<int>(EntryError::MissingExponent, tokens[i].position);
        }
    }
    // Superscript digits are an exponent and so need the x before them; a plain "⁵" is refused as
    // an unexpected character.
    if (tokens[i].kind == Token::Kind::Digits || (power && tokens[i].kind == Token::Kind::Superscript)) {
        const std::optional<int> read = number(tokens[i]);
        if (!read)
            return failed<int>(EntryError::NumberTooLarge, tokens[i].position);
        value = *read;
        ++i;
    } else if (!power) {
        return failed<int>(EntryError::UnexpectedCharacter, tokens[i].position);
    }
    if (tokens[i].kind != Token::Kind::End)
        return failed<int>(EntryError::UnexpectedCharacter, tokens[i].position);
    // The two numberings have different ranges. With n = 15, x^0 to x^14 and 1 to 15 are accepted,
    // while x^15 and 0 are out of range.
    if (power ? value >= n : value < 1 || value > n)
        return failed<int>(EntryError::OutOfRange, end);
    return succeeded(power ? positionOfPower(n, value) : value);
}

// The pieces are views into the given text, which must outlive them. They keep their leading
// spaces, so a position found in a piece plus its offset is the position in the whole text.
std::vector<EntryPiece> splitEntries(std::string_view text)
{
    std::vector<EntryPiece> pieces;
    std::size_t start = 0;
    int offset = 0;
    // Runs one step past the last byte so that the end of the text closes the last piece.
    // Splitting by bytes cannot cut a character, as the bytes of a multibyte UTF-8 sequence are
    // never ASCII.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != ',' && text[i] != ';')
            continue;
        const std::string_view piece = text.substr(start, i - start);
        if (!blank(decodeUtf8(piece)))
            pieces.push_back({ piece, offset });
        // Counted in characters, not bytes, plus one for the separator, and also for pieces left
        // out. In "α^3, α^10" the first piece has 3 characters, so the second starts at 4.
        offset += static_cast<int>(decodeUtf8(piece).size()) + 1;
        start = i + 1;
    }
    return pieces;
}
