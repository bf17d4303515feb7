velmor_embed_sources(clips/*.svg)
