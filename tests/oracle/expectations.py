"""The tally of the oracle scripts: each check is counted, and a failed one printed and kept."""

failures = []
checks = 0


def expect(condition, what):
    global checks
    checks += 1
    if not condition:
        failures.append(what)
        print("FAIL " + what)
