/*
 * Builds combinations of the configuration's effects and selects a subset of them that covers the
 * effects. BuildEffectLists groups effects by their effect variable, with effects that have no
 * variable in the first list, and resets each effect's coverage count. BuildCandidates forms the
 * cross product, one effect from each non-empty list in use, and in invalid mode drops valid
 * effects that conflict with the invalid one. SelectCombinations then repeatedly picks the
 * candidate with the most effects of the mode that are still uncovered, solves its combined
 * condition, and keeps it only if it has solutions, raising the coverage counts of its effects.
 * The coverage counts on the shared configuration's effects link these steps.
 */
#include "combgen/EffectCombinations.h"

#include <algorithm>

#include "combgen/LibraryText.h"

namespace {

// The effects of one effect variable; the first list holds the effects without one.
struct CEffectList {
    // Null only for the first list.
    const CEffectVariable* effectVariable = nullptr;
    std::vector<CEffect*> effects;
};

bool IsOfMode(const CEffect& effect, CombinationMode mode) {
    // Any nonzero valid counts as valid: Valid mode matches those effects, and Invalid mode
    // matches effects whose valid is 0.
    return (effect.valid != 0) == (mode == CombinationMode::Valid);
}

bool BuildEffectLists(CombinationMode mode, std::vector<CEffectList>& lists) {
    const MirvaneConfiguration& configuration = GetConfiguration();
    lists.assign(1, CEffectList{});
    for (const auto& effectVariable : configuration.effectVariables) lists.push_back({effectVariable.get(), {}});
    for (const auto& effect : configuration.effects) {
        // Reset so that counting starts fresh for each selection.
        effect->coverageCount = 0;
        if (!effect->effectVariable) {
            if (effect->valid) return Fail("Valid effect '%s' does not have a variable!", effect->name);
            lists.front().effects.push_back(effect.get());
            continue;
        }
        if (!effect->valid) return Fail("Invalid effect '%s' does have a variable!", effect->name);
        // Matched by name, ignoring case, not by pointer; if two variables share a name, the first
        // one found takes the effect.
        auto list = std::find_if(lists.begin() + 1, lists.end(), [&](const CEffectList& candidate) {
            return EqualsIgnoringCase(candidate.effectVariable->name, effect->effectVariable->name);
        });
        if (list == lists.end()) return Fail("Effect with invalid variable encountered!");
        list->effects.push_back(effect.get());
    }
    // Only invalid mode needs invalid effects, because valid mode skips the first list.
    if (mode == CombinationMode::Invalid && lists.front().effects.empty()) {
        return Fail("It is impossible to generate invalid combinations because no invalid effects are defined!");
    }
    return true;
}

bool SharesVariable(const CEffect& effect, const std::vector<std::string>& names) {
    const auto& own = effect.variableNames;
    return std::any_of(names.begin(), names.end(),
                       [&](const std::string& name) { return std::find(own.begin(), own.end(), name) != own.end(); });
}

// The invalid effect comes first. A valid effect goes when it or any valid effect before it
// shares a variable with the invalid effect: once one conflicts, every later one goes as well.
void RemoveConflictingEffects(CEffectCombination& combination) {
    const CEffect* invalid = nullptr;
    bool conflictSeen = false;
    std::vector<CEffect*> kept;
    for (CEffect* effect : combination.effects) {
        if (!effect->valid) {
            invalid = effect;
        } else {
            conflictSeen = conflictSeen || (invalid && SharesVariable(*effect, invalid->variableNames));
        }
        if (!effect->valid || !conflictSeen) kept.push_back(effect);
    }
    combination.effects = std::move(kept);
}

// The next choice of one effect per list, the last list fastest; false after the last choice.
bool Advance(std::vector<std::size_t>& cursors, const std::vector<const CEffectList*>& lists) {
    // Works like an odometer: with list sizes 2 and 3, cursors (0, 2) become (1, 0), and (1, 2)
    // wraps to (0, 0) and returns false.
    for (std::size_t i = cursors.size(); i-- > 0;) {
        if (++cursors[i] < lists[i]->effects.size()) return true;
        cursors[i] = 0;
    }
    return false;
}

bool SolveCombination(CEffectCombination& combination) {
    // Clears any earlier message before this solve starts.
    ClearLibraryMessage();
    return SolveConjunctionOfTerms(CombinedCondition(combination), combination.solutions);
}

int UncoveredEffects(const CEffectCombination& combination, CombinationMode mode) {
    // Counts only effects of the mode that no kept combination covers yet.
    return static_cast<int>(std::count_if(combination.effects.begin(), combination.effects.end(),
                                          [mode](const CEffect* e) { return e->coverageCount == 0 && IsOfMode(*e, mode); }));
}

}  // namespace

bool BuildCandidates(CombinationMode mode, CombinationList& candidates) {
    candidates.clear();
    std::vector<CEffectList> lists;
    if (!BuildEffectLists(mode, lists)) return false;
    // In valid mode the list of invalid effects takes no part; empty lists never do.
    std::vector<const CEffectList*> used;
    // Valid mode starts at 1, skipping the list of invalid effects.
    for (std::size_t i = mode == CombinationMode::Valid ? 1 : 0; i < lists.size(); ++i) {
        if (!lists[i].effects.empty()) used.push_back(&lists[i]);
    }
    if (used.empty()) return true;
    std::vector<std::size_t> cursors(used.size(), 0);
    // The do-while emits the all-zero choice before advancing, so lists of 2 and 3 effects give 6
    // candidates.
    do {
        auto combination = std::make_unique<CEffectCombination>();
        combination->valid = mode == CombinationMode::Valid ? 1 : 0;
        for (std::size_t i = 0; i < used.size(); ++i) combination->effects.push_back(used[i]->effects[cursors[i]]);
        if (mode == CombinationMode::Invalid) RemoveConflictingEffects(*combination);
        candidates.push_back(std::move(combination));
    } while (Advance(cursors, used));
    return true;
}

std::vector<ConditionText> CombinedCondition(const CEffectCombination& combination) {
    std::vector<ConditionText> condition;
    // Each chosen effect's condition is added as it stands, then every invalid effect not in the
    // combination is added negated; for V1 and V2 with invalid I1 and I2, this gives V1, V2, NOT
    // I1, NOT I2. Unchosen valid effects are not added.
    for (const CEffect* effect : combination.effects) condition.push_back({effect->conditionText, false});
    const auto& effects = combination.effects;
    for (const auto& effect : GetConfiguration().effects) {
        if (effect->valid || std::find(effects.begin(), effects.end(), effect.get()) != effects.end()) continue;
        condition.push_back({effect->conditionText, true});
    }
    return condition;
}

void RemoveDuplicateSolutions(QZSolutionList& solutions) {
    auto repeatedElsewhere = [&](std::size_t index, const std::pair<const std::string, int>& entry) {
        for (std::size_t j = 0; j < solutions.size(); ++j) {
            if (j == index) continue;
            auto found = solutions[j].find(entry.first);
            if (found != solutions[j].end() && found->second == entry.second) return true;
        }
        return false;
    };
    for (std::size_t i = 0; i < solutions.size();) {
        const QZSolutionMap& solution = solutions[i];
        // A solution is dropped when each of its pairs occurs in another remaining solution. For
        // {a:1, b:2}, {a:1}, {b:2}, the first is erased and the other two stay. Of two equal
        // solutions, only the second stays. An empty map is always erased.
        const bool redundant = std::all_of(solution.begin(), solution.end(),
                                           [&](const auto& entry) { return repeatedElsewhere(i, entry); });
        if (redundant) {
            // i stays in place, since the next solution has moved into it.
            solutions.erase(solutions.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

bool SelectCombinations(CombinationMode mode, CombinationList& kept) {
    kept.clear();
    CombinationList candidates;
    if (!BuildCandidates(mode, candidates)) return false;
    while (true) {
        // Starting at 0 means a candidate that covers nothing new is never chosen, and the strict
        // comparison lets the first of equal candidates win.
        auto best = candidates.end();
        int bestCount = 0;
        for (auto it = candidates.begin(); it != candidates.end(); ++it) {
            const int count = UncoveredEffects(**it, mode);
            if (count > bestCount) {
                best = it;
                bestCount = count;
            }
        }
        if (best == candidates.end()) return true;
        CEffectCombination& chosen = **best;
        if (!SolveCombination(chosen)) {
            kept.clear();
            return false;
        }
        // A combination without solutions is dropped and its effects stay uncovered, so a later
        // candidate can still cover them.
        if (!chosen.solutions.empty()) {
            RemoveDuplicateSolutions(chosen.solutions);
            for (CEffect* effect : chosen.effects) {
                if (IsOfMode(*effect, mode)) ++effect->coverageCount;
            }
            kept.push_back(std::move(*best));
        }
        // Each pass removes one candidate, so the loop ends.
        candidates.erase(best);
    }
}
