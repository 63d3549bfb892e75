# make run:  install what is missing, build, start the trainer
# make test: install what is missing, build, run every test
BUILD ?= build
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: all deps build run test test-loaded test-sanitize fuzz bench clean

all: build

deps:
	@missing=$$(grep -v '^#' packages.txt | while read -r p; do \
	  [ -n "$$p" ] || continue; \
	  dpkg-query -W -f='$${Status}' "$$p" 2>/dev/null | grep -q 'ok installed' || echo "$$p"; \
	done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing: $$missing"; \
	  $(SUDO) apt-get update -qq && \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $$missing; \
	fi

$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD)

run: build
	./$(BUILD)/TavrinoVasto

test: build
	bash tests/run-all.sh $(BUILD)

# The same suite three times in a row with twelve busy processes beside it:
# the tests must hold on a loaded machine.
test-loaded: build
	bash tests/loaded.sh $(BUILD)

# The whole suite again, built with AddressSanitizer and UBSan in a folder
# of its own; any report fails the run.
test-sanitize: deps
	cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTV_SANITIZE=ON
	cmake --build build-asan
	bash tests/run-all.sh build-asan

# The fuzz targets of tests/fuzz, built with clang's libFuzzer, each run
# for FUZZ_SECONDS.
FUZZ_SECONDS ?= 30
fuzz: deps
	cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTV_FUZZ=ON \
	  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
	cmake --build build-fuzz --target fuzz_targets
	bash tests/fuzz/run.sh build-fuzz $(FUZZ_SECONDS)

bench: build
	bash bench/run-all.sh $(BUILD)

clean:
	rm -rf $(BUILD) build-asan build-fuzz
