velmor_embed_sources(icon/*.svg)
