// The sums that data may hold: + - * / %, brackets and floor(...), on numbers and named values.
#pragma once

#include <functional>
#include <string_view>

namespace game::inline engine {

/// Throws DataError, without a place, for a malformed sum or a result that is not finite.
double Evaluate(std::string_view sum, const std::function<double(std::string_view name)>& valueOf);

}  // namespace game::inline engine
