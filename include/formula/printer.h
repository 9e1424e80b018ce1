// FormulaPrinter writes one formula into the output file. Each node tells it the pieces that the
// node's text consists of, and the printer works through them on a stack of its own.
//
// A shared subformula is written out at each of its places, so a model can be far larger than its
// formula. While its earlier text is still in the buffer, it is copied from there.
#pragma once

#include "formula/expression.h"

#include <initializer_list>
#include <unordered_map>
#include <vector>

class BinaryExp;

class FormulaPrinter {
public:
    // A text must outlive the printing, as a literal or the name in a node does.
    class Piece {
    public:
        Piece(const char* a_text) : m_text(a_text) {}
        Piece(std::string_view a_text) : m_text(a_text) {}
        Piece(const Formula& a_operand)
            : m_kind(a_operand.count() > 1 ? SharedOperand : Operand), m_node(a_operand.data()) {}

        // An operand that keeps its current-state names in a next-state formula.
        static Piece unprimed(const Formula& a_operand) { return {Unprimed, a_operand.data()}; }
        // The point at which a comparison contributes its side assertion.
        static Piece orderAssertion(BinaryExp& a_comparison);

    private:
        friend class FormulaPrinter;
        enum Kind { Text, Operand, SharedOperand, EndOfShared, Unprimed, Reprime, OrderAssertion };

        Piece(Kind a_kind, Expression* a_node, std::size_t a_start = 0)
            : m_kind(a_kind), m_node(a_node), m_start(a_start) {}

        Kind m_kind = Text;
        std::string_view m_text;
        Expression* m_node = nullptr;
        std::size_t m_start = 0;
    };

    FormulaPrinter(bool a_prime, system_t a_source) : m_prime(a_prime), m_source(a_source) {}

    void print(Expression& a_formula);

    bool prime() const { return m_prime; }
    system_t source() const { return m_source; }

    // For the node being laid out: a text to write at once, and pieces to follow it. Pieces go in
    // front of those scheduled before.
    void write(std::string_view a_text) { m_buffer.append(a_text); }
    void schedule(std::initializer_list<Piece> a_pieces);

private:
    void process(const Piece& a_piece);
    void beginShared(Expression& a_node);
    void setPrime(bool a_prime);
    void flush();

    struct Extent {
        std::size_t start;
        std::size_t length;
    };

    bool m_prime;
    system_t m_source;
    std::vector<Piece> m_pending;
    std::string m_buffer;
    std::size_t m_flushed = 0;
    std::unordered_map<const Expression*, Extent> m_in_buffer;
};
