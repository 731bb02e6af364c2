# One command each: make build, make play, make test.
BUILD ?= build
ASAN ?= build-asan
JOBS ?= $(shell nproc)

.PHONY: build play test deps clean

deps:
	@bash scripts/dependencias.sh

build: deps
	@cmake -S . -B $(BUILD) -DTOBOLINO_DIR_SANITIZADO=$(CURDIR)/$(ASAN) > /dev/null
	@cmake --build $(BUILD) -j $(JOBS)

play: build
	./$(BUILD)/juego/tobolino

test: build
	@cmake -S . -B $(ASAN) -DTOBOLINO_SANITIZAR=ON -DTOBOLINO_SOLO_PRUEBAS=ON \
	  -DTOBOLINO_DIR_JUEGO=$(CURDIR)/$(BUILD)/juego > /dev/null
	@cmake --build $(ASAN) -j $(JOBS)
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD) $(ASAN)
