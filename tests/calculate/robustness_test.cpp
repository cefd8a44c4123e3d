#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "calculate/calculate.h"
#include "calculate/motor_rating.h"
#include "calculate_fixture.h"

namespace {

// Answers every box Yes and every input with its default; keeps what was shown.
class AgreeingDialogs : public forms::Dialogs {
  public:
    std::vector<std::string> texts;
    forms::Answer messageBox(const std::string& text, const std::string&, forms::BoxStyle) override
    {
        texts.push_back(text);
        return forms::Answer::Yes;
    }
    std::string inputBox(const std::string& prompt, const std::string&,
                         const std::string& defaultText, int, int) override
    {
        texts.push_back(prompt);
        return defaultText;
    }
    void showOneValueDialog(forms::OneValueDialog& dialog) override { dialog.closeBox(); }
};

// Finds inf or nan anywhere in the text, or a minus sign followed by zeros alone. The characters
// on either side must be neither a digit nor a point, so "-0.00" matches while "-0.5" does not:
// the 5 stops it.
bool ShowsAnUndefinedNumber(const std::string& text)
{
    static const std::regex undefined(R"((inf|nan|INF|NAN)|(^|[^0-9.])-(0+\.?0*|\.0+)($|[^0-9.]))",
                                      std::regex::extended);
    return std::regex_search(text, undefined);
}

struct Robustness : calculate_tests::SampleScreen {};

TEST(UndefinedNumberCheck, FindsInfNanAndNegativeZeroOnly)
{
    for (const char* bad : {"-0", "is -0. years", "$-0.00", "inf", "-nan", "-.0"}) {
        EXPECT_TRUE(ShowsAnUndefinedNumber(bad)) << bad;
    }
    for (const char* good : {"-0.5", "10", "100.0", "No Savings", "-5", "7,326.", "0"}) {
        EXPECT_FALSE(ShowsAnUndefinedNumber(good)) << good;
    }
}

// Records carry over from one run to the next, as they do between Calculates.
TEST_F(Robustness, ShowsNoUndefinedNumberWhateverIsTyped)
{
    const char* typed[] = {"1e308", "-1e308",    "1e-320", "9e99",  "abc", " ",  ".",   "-",
                           "-0",    "0.0000001", "100000", "1,000", "+5",  "5e", "1d3", "\t7"};
    for (engine::SystemKind kind : {engine::SystemKind::Fan, engine::SystemKind::Pump}) {
        for (bool metric : {false, true}) {
            for (int box = 2; box <= 22; ++box) {
                for (const char* text : typed) {
                    open(kind);
                    form->Option1.value = metric;
                    this->text(10) = "50";
                    this->text(box) = text;
                    AgreeingDialogs dialogs;
                    program::Session session(h.msg, h.state, dialogs, h.platform);
                    session.FanPrg = h.session.FanPrg;
                    session.PumpPrg = h.session.PumpPrg;
                    calculate::RunCalculation(session, *form);
                    calculate::CalcMotorRatingForUnits(session, *form);
                    calculate::RecalcMotorRatingWithDensity(session, *form);
                    for (const std::string& shown : dialogs.texts) {
                        EXPECT_FALSE(ShowsAnUndefinedNumber(shown))
                            << "box " << box << " \"" << text << "\": " << shown;
                    }
                    // A figure that is not a number would be shown as some other one.
                    const program::ComparisonResults& r = h.state.results;
                    for (double figure :
                         {r.AnnualKwh[0], r.AnnualKwh[1], r.AnnualKwh[2], r.AnnualCost[0],
                          r.AnnualCost[1], r.AnnualCost[2], r.SavingsVsMethodA, r.SavingsVsMethodB,
                          r.DemandSavings.number(), r.PaybackYearsVsMethodA.number(),
                          r.PaybackYearsVsMethodB.number()}) {
                        EXPECT_TRUE(std::isfinite(figure))
                            << "box " << box << " \"" << text << "\"";
                    }
                    for (int n : {6, 8, 23, 24}) {
                        if (n != box) {
                            EXPECT_FALSE(ShowsAnUndefinedNumber(this->text(n)))
                                << "box " << box << " \"" << text << "\": Text" << n << " "
                                << this->text(n);
                        }
                    }
                }
            }
        }
    }
}

} // namespace
