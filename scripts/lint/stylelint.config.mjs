// Stylelint's checks of the page's style sheets (scripts/lint.sh).
export default {
  extends: ['stylelint-config-recommended'],
  rules: {
    // The rule asks for rules in order of specificity whenever two selectors end in
    // the same element, whatever they set. The style sheet is ordered by control and
    // state instead, and its later, less specific rules set other properties than
    // the earlier ones or match states the earlier ones exclude (:disabled after
    // :active:not(:disabled)).
    'no-descending-specificity': null,
  },
};
