/*
 * Writes a formula as text without recursion. Each node's layOut writes or schedules pieces on a
 * stack, and print processes them until none is left. The text of shared operands is remembered
 * while it lies in the buffer, so that a repeat is copied instead of laid out again.
 */
#include "formula/printer.h"

#include "common.h"
#include "formula/binary_expression.h"

#include <iterator>

namespace {

constexpr std::size_t BUFFER_LIMIT = 131072;

} // namespace

FormulaPrinter::Piece FormulaPrinter::Piece::orderAssertion(BinaryExp& a_comparison) {
    return {OrderAssertion, &a_comparison};
}

void FormulaPrinter::print(Expression& a_formula) {
    a_formula.layOut(*this);
    while (!m_pending.empty()) {
        const Piece piece = m_pending.back();
        m_pending.pop_back();
        process(piece);
        if (m_buffer.size() > BUFFER_LIMIT)
            flush();
    }
    flush();
}

void FormulaPrinter::schedule(std::initializer_list<Piece> a_pieces) {
    // The pieces go on in reverse, so that the first one is on top and is processed first.
    m_pending.insert(m_pending.end(), std::rbegin(a_pieces), std::rend(a_pieces));
}

void FormulaPrinter::process(const Piece& a_piece) {
    switch (a_piece.m_kind) {
    case Piece::Text:
        write(a_piece.m_text);
        break;
    case Piece::Operand:
        a_piece.m_node->layOut(*this);
        break;
    case Piece::SharedOperand:
        beginShared(*a_piece.m_node);
        break;
    case Piece::EndOfShared:
        // The start is counted from the beginning of the whole output. If a flush has taken part
        // of the text away, there is nothing complete to remember.
        if (a_piece.m_start >= m_flushed) {
            const std::size_t start = a_piece.m_start - m_flushed;
            m_in_buffer[a_piece.m_node] = {start, m_buffer.size() - start};
        }
        break;
    case Piece::Unprimed:
        if (m_prime) {
            setPrime(false);
            // Scheduled before the node's own pieces, this lies beneath them and restores the
            // prime after the last one.
            schedule({{Piece::Reprime, nullptr}});
        }
        a_piece.m_node->layOut(*this);
        break;
    case Piece::Reprime:
        setPrime(true);
        break;
    case Piece::OrderAssertion:
        static_cast<BinaryExp*>(a_piece.m_node)->addOrderAssertion();
        break;
    }
}

// Copying skips no side assertion: the comparisons in the text made theirs the first time.
void FormulaPrinter::beginShared(Expression& a_node) {
    if (const auto earlier = m_in_buffer.find(&a_node); earlier != m_in_buffer.end()) {
        m_buffer.append(m_buffer, earlier->second.start, earlier->second.length);
        return;
    }
    schedule({{Piece::EndOfShared, &a_node, m_flushed + m_buffer.size()}});
    a_node.layOut(*this);
}

void FormulaPrinter::setPrime(bool a_prime) {
    m_prime = a_prime;
    // Remembered text has the names of the old state, primed or not, and would be wrong in the new
    // one.
    m_in_buffer.clear();
}

void FormulaPrinter::flush() {
    getOutFile() << m_buffer;
    m_flushed += m_buffer.size();
    m_buffer.clear();
    m_in_buffer.clear();
}
