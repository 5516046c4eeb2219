// Cross-checks the boundary values against every integer point of small random systems.
#include "MirvaneFixture.h"

#include <random>
#include <set>

#include "combgen/BoundaryValues.h"
#include "combgen/ConjunctionOfTerms.h"
#include "combgen/EffectCombinations.h"

namespace {

// Only the first five are drawn unless != is asked for: the cast of Uniform(0, 4) or Uniform(0, 5)
// relies on NotEqual being last.
enum class Op { Equal, Less, Greater, LessEqual, GreaterEqual, NotEqual };

// Holds when the sum of coefficients[j] times variable j compares to constant by op.
struct Constraint {
    std::vector<int> coefficients;  // one per variable
    Op op;
    int constant;
};
using Conjunction = std::vector<Constraint>;
using Point = std::vector<int>;

struct Limits {
    // Bounds for random systems: number of variables, most constraints per conjunction, largest
    // absolute coefficient and constant, the lowest lower border, and a width used both for how
    // far a lower border may rise and for how wide a range may be.
    int variables, constraints, coefficient, constant, lowest, width;
};

// Mirrored gives the operator for the constant written on the left: 2*v0 < 5 reads as 5 > 2*v0,
// while = and != read the same both ways.
const char* OpText(Op op, bool mirrored) {
    switch (op) {
        case Op::Equal: return "=";
        case Op::Less: return mirrored ? ">" : "<";
        case Op::Greater: return mirrored ? "<" : ">";
        case Op::LessEqual: return mirrored ? ">=" : "<=";
        case Op::GreaterEqual: return mirrored ? "<=" : ">=";
        case Op::NotEqual: return "!=";
    }
    return "";
}

bool Holds(const Constraint& c, const Point& point) {
    long sum = 0;
    for (std::size_t j = 0; j < point.size(); ++j) sum += long{c.coefficients[j]} * point[j];
    switch (c.op) {
        case Op::Equal: return sum == c.constant;
        case Op::Less: return sum < c.constant;
        case Op::Greater: return sum > c.constant;
        case Op::LessEqual: return sum <= c.constant;
        case Op::GreaterEqual: return sum >= c.constant;
        case Op::NotEqual: return sum != c.constant;
    }
    return false;
}

bool Holds(const Conjunction& conjunction, const Point& point) {
    for (const Constraint& c : conjunction) {
        if (!Holds(c, point)) return false;
    }
    return true;
}

// Gives v0, v1, ...; in condition text each name is wrapped as #v0#.
std::string VariableName(std::size_t j) { return "v" + std::to_string(j); }

// A term of a conjunction of terms: a disjunction of conjunctions, maybe negated.
struct Term {
    // Conjunctions joined by OR; negated puts the whole disjunction under NOT.
    std::vector<Conjunction> disjunction;
    bool negated;
};

// Concatenates every conjunction of left with every one of right, with left's order outermost, so
// the size is the product of the sizes. A vector holding one empty conjunction leaves the other
// side unchanged, which is how callers start.
std::vector<Conjunction> Product(const std::vector<Conjunction>& left, const std::vector<Conjunction>& right) {
    std::vector<Conjunction> product;
    for (const Conjunction& a : left) {
        for (const Conjunction& b : right) {
            product.push_back(a);
            product.back().insert(product.back().end(), b.begin(), b.end());
        }
    }
    return product;
}

// The comparisons that may stand for the constraint, or for its negation, in a normal form
// without != (which becomes < or >).
std::vector<Conjunction> Alternatives(const Constraint& c, bool negated) {
    // Negation flips the operator, then any != splits into two one-constraint alternatives: a
    // negated = gives != and so {<, >}, while a plain < stays a single alternative.
    std::vector<Op> ops = {c.op};
    if (negated) {
        switch (c.op) {
            case Op::NotEqual: ops = {Op::Equal}; break;
            case Op::Less: ops = {Op::GreaterEqual}; break;
            case Op::Greater: ops = {Op::LessEqual}; break;
            case Op::LessEqual: ops = {Op::Greater}; break;
            case Op::GreaterEqual: ops = {Op::Less}; break;
            case Op::Equal: ops = {Op::NotEqual}; break;
        }
    }
    if (ops.front() == Op::NotEqual) ops = {Op::Less, Op::Greater};
    std::vector<Conjunction> alternatives;
    for (Op op : ops) alternatives.push_back({Constraint{c.coefficients, op, c.constant}});
    return alternatives;
}

// Without NOT, each conjunction expands into the product of its constraints' alternatives, so one
// != inside doubles its count. With NOT, De Morgan applies: every conjunction must fail, each by
// one negated comparison.
std::vector<Conjunction> NormalForm(const Term& term) {
    std::vector<Conjunction> form;
    if (!term.negated) {
        for (const Conjunction& conjunction : term.disjunction) {
            std::vector<Conjunction> part(1);
            for (const Constraint& c : conjunction) part = Product(part, Alternatives(c, false));
            form.insert(form.end(), part.begin(), part.end());
        }
        return form;
    }
    // NOT of a disjunction: of each conjunction, one of the negated comparisons.
    form.resize(1);
    // Starting from one empty conjunction, NOT((a AND b) OR c) becomes (not a AND not c) OR (not b
    // AND not c).
    for (const Conjunction& conjunction : term.disjunction) {
        std::vector<Conjunction> any;
        for (const Constraint& c : conjunction) {
            const std::vector<Conjunction> alternatives = Alternatives(c, true);
            any.insert(any.end(), alternatives.begin(), alternatives.end());
        }
        form = Product(form, any);
    }
    return form;
}

class BruteForceTest : public MirvaneTest {
protected:
    // A fixed seed makes every run draw the same systems, so a failure repeats.
    std::mt19937 random_{20240611};

    int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    // Coefficients start at zero, so the loop draws at least once, and it redraws until one is
    // nonzero: every constraint names a variable, which Text needs in order to have a side of
    // terms.
    Constraint RandomConstraint(const Limits& limits, bool notEqual = false) {
        Constraint c{std::vector<int>(limits.variables), static_cast<Op>(Uniform(0, notEqual ? 5 : 4)), 0};
        while (std::all_of(c.coefficients.begin(), c.coefficients.end(), [](int k) { return k == 0; })) {
            for (int& k : c.coefficients) k = Uniform(-limits.coefficient, limits.coefficient);
        }
        c.constant = Uniform(-limits.constant, limits.constant);
        return c;
    }

    // Terms in brackets, since a chain of minus signs groups to the right; sides swapped at random.
    std::string Text(const Constraint& c) {
        // Zero coefficients are left out. Coefficients {2, 0, -1}, op < and constant 5 give (2 *
        // #v0#) + (-1 * #v2#) < 5, or with sides swapped 5 > (2 * #v0#) + (-1 * #v2#).
        std::string terms;
        for (std::size_t j = 0; j < c.coefficients.size(); ++j) {
            if (c.coefficients[j] == 0) continue;
            if (!terms.empty()) terms += " + ";
            terms += "(" + std::to_string(c.coefficients[j]) + " * #" + VariableName(j) + "#)";
        }
        const std::string constant = std::to_string(c.constant);
        if (Uniform(0, 1)) return constant + " " + OpText(c.op, true) + " " + terms;
        return terms + " " + OpText(c.op, false) + " " + constant;
    }

    std::string Text(const Conjunction& conjunction) {
        std::string text;
        // Each constraint is bracketed and joined by AND; the disjunction's Text brackets these
        // again and joins them with OR.
        for (const Constraint& c : conjunction) text += (text.empty() ? "(" : " AND (") + Text(c) + ")";
        return text;
    }

    std::vector<Point> AllPoints(const std::vector<std::pair<int, int>>& borders) {
        // Builds every integer point within the borders, one variable at a time with the first
        // varying slowest: borders (0, 1) and (3, 4) give (0,3), (0,4), (1,3), (1,4). No borders
        // give one empty point.
        std::vector<Point> points(1);
        for (const auto& [lower, upper] : borders) {
            std::vector<Point> longer;
            for (const Point& p : points) {
                for (int value = lower; value <= upper; ++value) {
                    longer.push_back(p);
                    longer.back().push_back(value);
                }
            }
            points = std::move(longer);
        }
        return points;
    }

    std::string Text(const std::vector<Conjunction>& disjunction) {
        std::string text;
        for (const Conjunction& conjunction : disjunction) text += (text.empty() ? "(" : " OR (") + Text(conjunction) + ")";
        return text;
    }

    std::vector<std::pair<int, int>> AddRandomVariables(const Limits& limits) {
        // Starts a fresh set of variables each round. A lower border lies in [lowest, lowest +
        // width] and the range adds 0 to width more: with lowest -6 and width 6, v0 might run from
        // -2 to 3.
        Reset();
        std::vector<std::pair<int, int>> borders;
        for (int j = 0; j < limits.variables; ++j) {
            const int lower = Uniform(limits.lowest, limits.lowest + limits.width);
            borders.emplace_back(lower, lower + Uniform(0, limits.width));
            EXPECT_EQ(CExportQZ().AddVariable(VariableName(j), borders.back().first, borders.back().second), 1);
        }
        return borders;
    }

    // A parse or solve failure is reported through EXPECT, and the list returned is then empty or
    // partial.
    static QZSolutionList SolveAsOneNormalForm(const std::string& text) {
        auto tree = Normalized(text);
        EXPECT_NE(tree, nullptr) << Message();
        QZSolutionList solutions;
        EXPECT_TRUE(tree && SolveConditionTree(tree.get(), &solutions)) << Message();
        return solutions;
    }

    // The maps of a disjunction of conjunctions without !=, checked against the points that satisfy each.
    void CheckBoundaryValues(const QZSolutionList& solutions, const std::vector<Conjunction>& disjunction,
                             const std::vector<std::pair<int, int>>& borders) {
        // Makes three checks. Each map satisfies some conjunction and stays within the borders,
        // and no map appears twice. For each satisfiable conjunction and variable, some map
        // satisfying that conjunction reaches the variable's smallest and largest feasible value.
        // With no feasible point at all there is no map.
        const int variables = static_cast<int>(borders.size());
        std::vector<Point> found;
        for (const QZSolutionMap& solution : solutions) {
            ASSERT_EQ(solution.size(), borders.size());
            Point point;
            for (int j = 0; j < variables; ++j) point.push_back(solution.at(VariableName(j)));
            found.push_back(point);
            EXPECT_TRUE(std::any_of(disjunction.begin(), disjunction.end(),
                                    [&](const Conjunction& c) { return Holds(c, point); }))
                << "unsatisfied map";
            for (int j = 0; j < variables; ++j) {
                EXPECT_GE(point[j], borders[j].first);
                EXPECT_LE(point[j], borders[j].second);
            }
        }
        EXPECT_EQ(std::set<Point>(found.begin(), found.end()).size(), found.size()) << "repeated map";

        const std::vector<Point> points = AllPoints(borders);
        for (const Conjunction& conjunction : disjunction) {
            for (int j = 0; j < variables; ++j) {
                std::optional<int> lowest, highest;
                for (const Point& p : points) {
                    if (!Holds(conjunction, p)) continue;
                    // value_or seeds the first satisfying point's value, so lowest and highest end
                    // as the extremes over all satisfying points.
                    lowest = std::min(lowest.value_or(p[j]), p[j]);
                    highest = std::max(highest.value_or(p[j]), p[j]);
                }
                // A conjunction that no point satisfies asks for no boundary values.
                if (!lowest) continue;
                auto reaches = [&](int value) {
                    return std::any_of(found.begin(), found.end(),
                                       [&](const Point& p) { return p[j] == value && Holds(conjunction, p); });
                };
                EXPECT_TRUE(reaches(*lowest)) << VariableName(j) << " minimum " << *lowest;
                EXPECT_TRUE(reaches(*highest)) << VariableName(j) << " maximum " << *highest;
            }
        }
        const bool anyFeasible = std::any_of(points.begin(), points.end(), [&](const Point& p) {
            return std::any_of(disjunction.begin(), disjunction.end(), [&](const Conjunction& c) { return Holds(c, p); });
        });
        if (!anyFeasible) {
            EXPECT_TRUE(solutions.empty());
        }
    }

    void CrossCheck(const std::vector<Conjunction>& disjunction, const Limits& limits) {
        // Solves the disjunction's text as one normal form over freshly drawn variables and checks
        // it against the brute force.
        const auto borders = AddRandomVariables(limits);
        const std::string text = Text(disjunction);
        SCOPED_TRACE(text);
        CheckBoundaryValues(SolveAsOneNormalForm(text), disjunction, borders);
    }

    // Term by term, the maps are those of the one normal form, in any order. Random terms are
    // joined while the joined text, solved as one normal form, stays within the parser's 99 nodes.
    void CrossCheckTerms(const Limits& limits) {
        // Each drawn term is NOT with chance 1 in 4 and holds 1 to 3 conjunctions that may use !=.
        // A term is kept only if the joined text still parses; the first that fails ends the loop,
        // so there may be fewer than three.
        const auto borders = AddRandomVariables(limits);
        std::string text;
        std::vector<std::pair<std::string, bool>> terms;  // each term's text, and whether negated
        std::vector<Conjunction> form(1);
        while (terms.size() < 3) {
            Term term{{}, Uniform(0, 3) == 0};
            for (int i = Uniform(1, 3); i > 0; --i) term.disjunction.push_back(RandomConjunction(limits, true));
            const std::string own = Text(term.disjunction);
            const std::string longer = text + (text.empty() ? "" : " AND ") + (term.negated ? "NOT(" : "(") + own + ")";
            if (!ParseCondition(longer)) break;
            text = longer;
            terms.emplace_back(own, term.negated);
            // form is the expected expansion of the terms joined by AND, against which the
            // term-by-term maps are checked.
            form = Product(form, NormalForm(term));
        }
        std::vector<ConditionText> condition;
        for (const auto& [own, negated] : terms) condition.push_back({own, negated});
        SCOPED_TRACE(text);
        QZSolutionList solutions;
        ASSERT_TRUE(SolveConjunctionOfTerms(condition, solutions)) << Message();
        CheckBoundaryValues(solutions, form, borders);
        // Compared as sets, so order and repeats do not matter.
        const QZSolutionList joined = SolveAsOneNormalForm(text);
        EXPECT_EQ(std::set<QZSolutionMap>(solutions.begin(), solutions.end()),
                  std::set<QZSolutionMap>(joined.begin(), joined.end()));
    }

    // The product of the terms' normal forms without the conjunctions that no point satisfies:
    // they give no map, and a product past the caps of one text has too many to keep. Each
    // conjunction goes with the points that satisfy it, and a longer one is checked on those.
    std::vector<Conjunction> SatisfiableForm(const std::vector<Term>& terms,
                                             const std::vector<std::pair<int, int>>& borders) {
        // Starts from the empty conjunction, which every point satisfies; each term extends every
        // entry by each of its alternatives and keeps only the points that still satisfy it,
        // dropping the entry when none remain.
        std::vector<std::pair<Conjunction, std::vector<Point>>> form = {{{}, AllPoints(borders)}};
        for (const Term& term : terms) {
            const std::vector<Conjunction> alternatives = NormalForm(term);
            std::vector<std::pair<Conjunction, std::vector<Point>>> longer;
            for (const auto& [conjunction, points] : form) {
                for (const Conjunction& alternative : alternatives) {
                    std::vector<Point> satisfying;
                    std::copy_if(points.begin(), points.end(), std::back_inserter(satisfying),
                                 [&](const Point& p) { return Holds(alternative, p); });
                    // An unsatisfiable prefix stays unsatisfiable whatever follows, so dropping it
                    // here loses no map.
                    if (satisfying.empty()) continue;
                    longer.emplace_back(conjunction, std::move(satisfying));
                    longer.back().first.insert(longer.back().first.end(), alternative.begin(), alternative.end());
                }
            }
            form = std::move(longer);
        }
        std::vector<Conjunction> conjunctions;
        for (auto& entry : form) conjunctions.push_back(std::move(entry.first));
        return conjunctions;
    }

    // Draws 1 to limits.constraints constraints, with != allowed only when notEqual is true.
    Conjunction RandomConjunction(const Limits& limits, bool notEqual = false) {
        Conjunction conjunction;
        const int count = Uniform(1, limits.constraints);
        for (int i = 0; i < count; ++i) conjunction.push_back(RandomConstraint(limits, notEqual));
        return conjunction;
    }
};

TEST_F(BruteForceTest, ConjunctionsOfSmallSystems) {
    // Up to 3 variables, 3 constraints, coefficients in [-3, 3] and constants in [-8, 8]; each
    // variable has at most 7 values, so there are at most 343 points.
    const Limits limits{3, 3, 3, 8, -6, 6};
    for (int round = 0; round < 150; ++round) {
        Limits these = limits;
        these.variables = Uniform(1, limits.variables);
        CrossCheck({RandomConjunction(these)}, these);
    }
}

TEST_F(BruteForceTest, ConjunctionsWithLargeCoefficients) {
    // Two variables with up to 51 values each give up to 2601 points, set against coefficients up
    // to 97 and constants up to 900.
    const Limits limits{2, 2, 97, 900, -50, 50};
    for (int round = 0; round < 40; ++round) CrossCheck({RandomConjunction(limits)}, limits);
}

TEST_F(BruteForceTest, DisjunctionsOfConjunctions) {
    // Always three variables here; two random conjunctions are joined by OR, with no != among
    // them.
    const Limits limits{3, 2, 3, 8, -5, 5};
    for (int round = 0; round < 60; ++round) {
        CrossCheck({RandomConjunction(limits), RandomConjunction(limits)}, limits);
    }
}

TEST_F(BruteForceTest, ConjunctionsOfTermsWithNotEqualAndNegation) {
    // One or two variables, with terms using != and NOT, up to three terms per round.
    const Limits limits{2, 2, 3, 8, -5, 5};
    for (int round = 0; round < 120; ++round) {
        Limits these = limits;
        these.variables = Uniform(1, limits.variables);
        CrossCheckTerms(these);
    }
}

// Six effects, each excluding four values of its own variable, and an invalid effect over all of
// them: the valid combination joins seven texts, far past the parser's 99 nodes for one text.
// Each variable has four values and most often some of them left.
TEST_F(BruteForceTest, CombinationsPastTheCapsOfOneText) {
    // Lower borders fall in [-1, 1] and each range spans width 3, so each variable has four
    // values. Excluded values are drawn up to one beyond the border on each side, so some exclude
    // nothing and some repeat.
    const Limits limits{6, 1, 2, 4, -1, 3};
    for (int round = 0; round < 8; ++round) {
        Reset();
        std::vector<std::pair<int, int>> borders;
        std::vector<Term> terms;
        for (int k = 0; k < limits.variables; ++k) {
            const int lower = Uniform(limits.lowest, limits.lowest + 2);
            borders.emplace_back(lower, lower + limits.width);
            ASSERT_EQ(CExportQZ().AddVariable(VariableName(k), lower, lower + limits.width), 1);
        }
        for (int k = 0; k < limits.variables; ++k) {
            const std::string name = "E" + std::to_string(k);
            ASSERT_EQ(CExportQZ().AddEffectVariable(name, ""), 1);
            Conjunction excluded;
            for (int i = 0; i < 4; ++i) {
                Constraint c{std::vector<int>(limits.variables), Op::NotEqual,
                             Uniform(borders[k].first - 1, borders[k].second + 1)};
                // Only the effect's own variable has a coefficient, so each constraint reads v_k
                // != value.
                c.coefficients[k] = 1;
                excluded.push_back(c);
            }
            terms.push_back({{excluded}, false});
            ASSERT_EQ(CExportQZ().AddEffect(name, 1, Text(excluded), name, ""), 1) << Message();
        }
        // The invalid effect is one random constraint over all six variables, kept as a negated
        // term because the valid combination excludes it.
        terms.push_back({{RandomConjunction(limits, true)}, true});
        ASSERT_EQ(CExportQZ().AddEffect("X", 0, Text(terms.back().disjunction), "", ""), 1) << Message();

        CombinationList candidates;
        ASSERT_TRUE(BuildCandidates(CombinationMode::Valid, candidates));
        // Each effect variable has exactly one effect, so there is exactly one valid combination.
        ASSERT_EQ(candidates.size(), 1u);
        QZSolutionList solutions;
        ASSERT_TRUE(SolveConjunctionOfTerms(CombinedCondition(*candidates[0]), solutions)) << Message();
        // Expanded in full, each effect's four != alone give 2^4 = 16 conjunctions, and 16^6 over
        // six effects, so the expected form is pruned to satisfiable conjunctions as it is built.
        CheckBoundaryValues(solutions, SatisfiableForm(terms, borders), borders);
    }
}

}  // namespace
