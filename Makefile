# make play   installs what is missing, builds the release configuration and starts the game
# make test   installs what is missing, builds and runs the whole test suite (with the realtime-labelled
#             tests and the fuzz targets' seed replays)
# make bench  installs what is missing, builds and runs the benchmarks (medians of 5 runs)
# make work   instructions and cache misses per animal of a hunt frame at 100 and 500 animals (callgrind)
# make roam   the roaming benchmark beside the Godot 3 headless engine's (installs godot3-server)
# make asan   the test suite under AddressSanitizer and UndefinedBehaviorSanitizer, without the realtime tests
# make fuzz   the fuzz targets (libFuzzer, clang), each for a bounded time
# make format applies .clang-format to every source file
# make install builds the game and installs it under PREFIX (default /usr/local): bin/primeval and
#             share/primeval/data
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local
ARGS ?=

.PHONY: deps play test bench work roam asan fuzz format install clean

deps:
	@bash scripts/deps.sh

build/release/build.ninja: CMakeLists.txt CMakePresets.json | deps
	cmake --preset release

build/asan/build.ninja: CMakeLists.txt CMakePresets.json | deps
	cmake --preset asan

play: deps build/release/build.ninja
	cmake --build build/release -j $(JOBS) --target primeval
	./build/release/app/primeval $(ARGS)

test: deps build/release/build.ninja
	cmake --build build/release -j $(JOBS)
	ctest --preset release -j $(JOBS)

bench: deps build/release/build.ninja
	cmake --build build/release -j $(JOBS)
	bash scripts/bench.sh build/release

work: deps build/release/build.ninja
	cmake --build build/release -j $(JOBS) --target hunt_bench
	bash scripts/frame_work.sh build/release

roam: deps build/release/build.ninja
	cmake --build build/release -j $(JOBS) --target roam_bench
	bash scripts/roam.sh build/release

asan: deps build/asan/build.ninja
	cmake --build build/asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

fuzz: deps
	cmake --preset fuzz
	cmake --build build/fuzz -j $(JOBS) --target fuzz

install: deps build/release/build.ninja
	cmake --build build/release -j $(JOBS) --target primeval
	cmake --install build/release --prefix "$(PREFIX)" --strip

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf build
