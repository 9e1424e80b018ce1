/*
 * Computes the next context words from the text of a model and the current words. The part before
 * the mapping section is read twice, first for the propositions and then for the PMEM equations
 * and side assertions. Formulas are evaluated while they are read, by recursive descent from
 * formula through negation and operation to term, with no tree in between. The methods share the
 * unread rest of the text, so each must consume exactly its own part, even where the value is not
 * needed. Unreadable input ends in an exception.
 */
#include "tests/support/evaluator.h"

#include <bit>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <vector>

namespace {

// Both the text and the context are only referred to, so they must outlive the object.
class Evaluator {
public:
    Evaluator(std::string_view a_text, const Context& a_context)
        : m_text(a_text), m_context(a_context) {}

    // Propositions are defined after the transition that uses them, so this takes two passes.
    Context run() {
        const std::string_view whole = m_text;
        // Within the first pass a proposition can use only those defined above it, since an
        // unknown name makes the lookup throw.
        for (const bool propositions : {true, false}) {
            for (m_text = whole; skipBlanks(), !m_text.empty(); skipPast(';')) {
                if (!accept("ASSERT") && !accept("QUERY"))
                    continue;
                skipBlanks();
                if (m_text.starts_with('p') == propositions)
                    statement();
            }
        }
        Context next{};
        // A member without an equation makes at() throw instead of passing as 0.
        for (std::size_t i = 0; i < next.size(); ++i)
            next[i] = m_next.at(i);
        return next;
    }

private:
    void statement() {
        if (accept("PMEM[")) {
            const std::size_t member = address();
            expect("=");
            m_next[member] = formula();
        } else if (m_text.starts_with('p')) {
            const std::string name = word();
            expect("=");
            // Other statements starting with a capital P are left unchecked; what remains is a
            // side assertion and must not be 0.
            m_propositions[name] = formula();
        } else if (!m_text.starts_with('P') && !formula()) {
            fail("a side assertion is false");
        }
    }

    int formula() {
        const int left = negation();
        // The right side is read before left is tested, because a short circuit would leave its
        // text unread.
        if (accept("AND"))
            return negation() && left;
        if (accept("OR"))
            return negation() || left;
        return left;
    }

    // NOT covers a whole comparison, so NOT c=0 means NOT (c=0). The cast wraps a 64-bit result to
    // 32 bits.
    int negation() { return accept("NOT") ? !negation() : static_cast<int>(operation()); }

    // Every operation stands in brackets of its own, so there is no precedence to know.
    std::int64_t operation() {
        // In 64 bits, 2147483647+1 is computed exactly and then wraps to -2147483648 in the
        // caller.
        const std::int64_t left = term();
        // clang-format off
        if (accept(">=")) return left >= term();
        // This must come after ">=", whose first character it would match.
        if (accept(">"))  return left > term();
        if (accept("<"))  return left < term();
        if (accept("="))  return left == term();
        if (accept("+"))  return left + term();
        if (accept("-"))  return left - term();
        if (accept("*"))  return left * term();
        // clang-format on
        if (!accept("/"))
            return left;
        const int divisor = term();
        // Division by zero is given the value 0, and -2147483648/-1 does not overflow in 64 bits.
        return divisor == 0 ? 0 : left / divisor;
    }

    int term() {
        if (accept("-"))
            return static_cast<int>(-std::int64_t{term()});
        if (accept("("))
            return closedBy(")");
        if (accept("MEM["))
            return m_context.at(address());
        const std::string name = word();
        if (name == "IF") {
            // Both branches are read before one is chosen, so that the text is consumed up to
            // ENDIF.
            const int condition = closedBy("THEN");
            const int then_value = closedBy("ELSE");
            const int else_value = closedBy("ENDIF");
            return condition ? then_value : else_value;
        }
        if (std::isdigit(name.front()))
            return static_cast<int>(std::stoll(name));
        if (accept("("))
            return application(name);
        return name.front() == 'p' ? m_propositions.at(name) : 0;
    }

    int application(const std::string& a_function) {
        // Unsigned words make products wrap and shifts bring in zeros.
        std::vector<std::uint32_t> x;
        do
            x.push_back(formula());
        while (accept(","));
        expect(")");
        if (a_function == "MUL")
            return static_cast<int>(x.at(0) * x.at(1));
        if (a_function == "ANDC")
            return static_cast<int>(x.at(0) & ~x.at(1));
        if (a_function == "CNTLZW")
            return std::countl_zero(x.at(0));
        // Bit 0 is the most significant: bit 31 needs no shift, bit 0 a shift by 31.
        if (a_function == "SELECT_BIT")
            return static_cast<int>(x.at(0) >> (31 - x.at(1)) & 1);
        if (a_function != "BitArray")
            fail("unknown function");
        std::uint32_t bits = 0;
        for (const std::uint32_t bit : x)
            bits = bits << 1 | bit;
        return static_cast<int>(bits);
    }

    // The context lies at address 0, since its base is a variable like the others.
    std::size_t address() { return closedBy("]") / 4; }

    int closedBy(std::string_view a_token) {
        const int value = formula();
        expect(a_token);
        return value;
    }

    std::string word() {
        skipBlanks();
        std::string text;
        for (; !m_text.empty() && (std::isalnum(m_text[0]) || m_text[0] == '_');
             m_text.remove_prefix(1))
            text += m_text[0];
        if (text.empty())
            fail("a word is missing");
        return text;
    }

    // A token matches as a mere prefix, with no check for the end of a word.
    bool accept(std::string_view a_token) {
        skipBlanks();
        const bool found = m_text.starts_with(a_token);
        m_text.remove_prefix(found ? a_token.size() : 0);
        return found;
    }

    void expect(std::string_view a_token) {
        if (!accept(a_token))
            fail(std::string(a_token) + " is missing");
    }

    void skipBlanks() {
        while (!m_text.empty() && (std::isspace(m_text[0]) || m_text[0] == '%'))
            skipPast(m_text[0] == '%' ? '\n' : m_text[0]);
    }

    void skipPast(char a_end) {
        // If the character is absent, the whole rest is dropped, which ends the loop in run; on
        // empty text the sum wraps to 0 and nothing is removed.
        m_text.remove_prefix(std::min(m_text.find(a_end), m_text.size() - 1) + 1);
    }

    [[noreturn]] void fail(const std::string& a_reason) const {
        throw std::runtime_error(a_reason + " before: " + std::string(m_text.substr(0, 40)));
    }

    std::string_view m_text;
    const Context& m_context;
    std::map<std::string, int> m_propositions;
    std::map<std::size_t, int> m_next;
};

} // namespace

Context evaluateModel(const std::string& a_model, const Context& a_context) {
    const std::string_view sections =
        std::string_view(a_model).substr(0, a_model.find("%BEGIN-MAPPING"));
    return Evaluator(sections.substr(sections.find("%BEGIN-")), a_context).run();
}
